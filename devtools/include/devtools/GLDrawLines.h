#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/rendering/Material.h"

// The replay's touch trail: screen positions kept as world points on the main camera's near plane.
class GLDrawLines : public engine::Component {
  public:
    static constexpr const char* ShaderName = "Lines/Colored_Blended";
    static constexpr engine::Color LineColor = engine::Color::red();
    void Awake() override;
    // The material the segments are drawn with (pass 0), made at creation.
    engine::Material* lineMat() const { return lineMat_.get(); }
    void addPoint(engine::Vector3 newPos);
    // Empties the lists 3 seconds later.
    void clearPoint();
    void delayClean();
    // The segments drawn in red for a list of points; none for fewer than two.
    static std::vector<std::pair<engine::Vector3, engine::Vector3>> DrawConnectingLines(
        const std::vector<engine::Vector3>* points);
    std::vector<std::pair<engine::Vector3, engine::Vector3>> OnDrawGizmos() const {
        return DrawConnectingLines(&gizmosPoints);
    }

    const std::vector<engine::Vector3>& points() const { return points_; }
    const std::vector<engine::Vector3>& gizmos() const { return gizmosPoints; }

  private:
    bool ready_ = false;
    std::shared_ptr<engine::Material> lineMat_;
    std::vector<engine::Vector3> points_;
    std::vector<engine::Vector3> gizmosPoints;
};
