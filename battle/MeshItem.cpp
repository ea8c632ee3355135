/*
 * Draws one bar as a four-corner mesh whose right edge moves with a ratio. Awake finds or makes
 * the mesh and CreateBar fills it. After that SetBarRate jumps the edge, or StartLerping and
 * repeated OnValueChange calls slide it. CreateBar has to come before a slide, which starts from
 * the stored corners.
 */
#include "battle/MeshItem.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"

namespace tarnix::UI {

void MeshItem::Awake() {
    auto* filter = gameObject().GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject().AddComponent<engine::MeshFilter>();
    // A mesh already on the filter is reused. A new one is held by ownMesh, as the filter is
    // handed only a raw pointer.
    if (!filter->mesh()) {
        ownMesh = std::make_shared<engine::Mesh>("HpBar");
        filter->setMesh(ownMesh.get());
    }
    mh = filter->mesh();
    rd = gameObject().GetComponent<engine::MeshRenderer>();
}

void MeshItem::CreateBar(float sizeX, float sizeY, int i) {
    barIndex = i;
    vertes = {engine::Vector3{-sizeX, -sizeY, 0}, engine::Vector3{-sizeX, sizeY, 0},
              engine::Vector3{sizeX, sizeY, 0}, engine::Vector3{sizeX, -sizeY, 0}};
    // Each index takes a quarter of the texture's height: i = 1 covers 0.25 to 0.5.
    float row = 0.25f * static_cast<float>(i), next = 0.25f * static_cast<float>(i + 1);
    if (mh) {
        mh->setVertices({vertes.begin(), vertes.end()});
        mh->setTriangles({0, 1, 2, 0, 2, 3});
        mh->setUv({{0, row}, {0, next}, {0.5f, next}, {0.5f, row}});
        mh->RecalculateNormals();
    }
    if (rd) rd->setSharedMaterial(mat);
    barLength = 2 * sizeX;
}

void MeshItem::MoveEdge(float x) {
    vertes[2] = {x, vertexY, 0};
    vertes[3] = {x, -vertexY, 0};
    if (mh) mh->assignVertices(vertes);
}

void MeshItem::SetBarRate(float ratio) {
    MoveEdge(EdgeFor(ratio));
}

void MeshItem::StartLerping(float ratio) {
    _isLerping = true;
    _timeStartedLerping = engine::Time::time();
    // Starting from the edge's present place lets a new slide take over from an unfinished one
    // without a jump.
    fromValue = vertes[2].x;
    toValue = EdgeFor(ratio);
}

void MeshItem::OnValueChange() {
    if (!_isLerping) return;
    // The factor 2 ends the slide after half of timeTakenDuringLerp: with 1 second, t is 0.5 after
    // 0.25 seconds.
    float t = (engine::Time::time() - _timeStartedLerping) * 2 / timeTakenDuringLerp;
    MoveEdge(engine::Mathf::Lerp(fromValue, toValue, std::clamp(t, 0.0f, 1.0f)));
    if (t >= 1) _isLerping = false;
}

}  // namespace tarnix::UI

ENGINE_COMPONENT_TYPES(MeshItem) {
    engine::ComponentTypes::Define<tarnix::UI::MeshItem>("tarnix.UI.MeshItem")
        .Base<engine::Component>()
        .Field("mat", &tarnix::UI::MeshItem::mat)
        .Field("vertexX", &tarnix::UI::MeshItem::vertexX)
        .Field("vertexY", &tarnix::UI::MeshItem::vertexY)
        .Field("timeTakenDuringLerp", &tarnix::UI::MeshItem::timeTakenDuringLerp);
}
