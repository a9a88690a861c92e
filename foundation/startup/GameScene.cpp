#include "foundation/startup/GameScene.h"

#include "platform/UiElements.h"

namespace ravenmark {

void InstallGameWiring() {
    // The tables, databases and screens register here as they are built.
}

MainSystem* BuildGameScene(Engine& engine) {
    Scene& scene = engine.scene();
    scene.CreateObject("Main Camera")->AddComponent<Camera>();
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectLayout>()->Stretch();
    GameObject* system = scene.CreateObject("System");
    return system->AddComponent<MainSystem>();
}

}  // namespace ravenmark
