/*
 * Starts loading one of two scenes and records its name in cur.
 */
#include "devtools/JumpTest.h"

#include "engine/Scene.h"

void JumpTest::Next() {
    cur = "Empty";
    engine::SceneManager::LoadSceneAsync("Empty");
}

void JumpTest::Pre() {
    cur = "Basic";
    engine::SceneManager::LoadSceneAsync("Basic");
}
