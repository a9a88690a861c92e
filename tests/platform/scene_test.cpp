#include <gtest/gtest.h>

#include "platform/UiElements.h"
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
namespace {

struct Hooks final : ComponentOf<Hooks> {
    std::vector<std::string>* log = nullptr;
    Text* label = nullptr;  // a reference that instancing must move to the copy
    void Awake() override { log->push_back(gameObject()->name + ":awake"); }
    void OnEnable() override { log->push_back(gameObject()->name + ":enable"); }
    void Start() override { log->push_back(gameObject()->name + ":start"); }
    void Update(float dt) override { lastDelta = dt; }
    void OnDisable() override { log->push_back(gameObject()->name + ":disable"); }
    void OnDestroy() override { log->push_back(gameObject()->name + ":destroy"); }
    void RemapReferences(const ObjectRemap& remap) override { remap.Apply(label); }
    float lastDelta = 0;
};

struct SceneTest : ::testing::Test {
    HeadlessEngine engine;
    Scene& scene = engine.scene();
    std::vector<std::string> log;
    Hooks* AddHooks(GameObject* o) {
        Hooks prototype;
        prototype.log = &log;  // Awake runs inside AddComponent and logs at once
        return o->AddComponent<Hooks>(prototype);
    }
};

TEST_F(SceneTest, HookOrderThroughALife) {
    GameObject* a = scene.CreateObject("a");
    Hooks* h = AddHooks(a);
    engine.time().timeScale = 2.0f;
    engine.Frame(0.1f);
    EXPECT_FLOAT_EQ(h->lastDelta, 0.2f);
    a->SetActive(false);
    a->SetActive(true);
    scene.Destroy(a);
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:disable", "a:enable",
                                             "a:disable", "a:destroy"}));
    engine.Frame(0.1f);  // memory is freed at the frame's end
    EXPECT_TRUE(scene.roots().empty());
}

TEST_F(SceneTest, InactiveObjectsAwakeButStartWhenShown) {
    GameObject* parent = scene.CreateObject("p");
    parent->SetActive(false);
    GameObject* child = parent->CreateChild("c");
    AddHooks(child);
    engine.Frame(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"c:awake"});
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    engine.Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable", "c:start"}));
}

TEST_F(SceneTest, ComponentsInChildrenAreDepthFirstInHierarchyOrder) {
    GameObject* root = scene.CreateObject("root");
    GameObject* a = root->CreateChild("a");
    GameObject* a1 = a->CreateChild("a1");
    GameObject* b = root->CreateChild("b");
    for (GameObject* o : {b, a1, a, root})
        o->AddComponent<Text>()->text = o->name;
    a->SetActive(false);
    std::vector<std::string> names;
    for (Text* t : root->GetComponentsInChildren<Text>(true))
        names.push_back(t->text);
    EXPECT_EQ(names, (std::vector<std::string>{"root", "a", "a1", "b"}));
    EXPECT_EQ(root->GetComponentsInChildren<Text>(false).size(), 2u);
    EXPECT_EQ(root->Find("a/a1"), a1);
    EXPECT_EQ(root->Find("a/zz"), nullptr);
    EXPECT_EQ(scene.Find("root/b"), b);
    b->SetSiblingIndex(0);
    EXPECT_EQ(root->child(0), b);
}

TEST_F(SceneTest, InstancingCopiesTheTreeAndMovesInnerReferences) {
    GameObject* original = scene.CreateObject("tpl");
    original->transform().localPosition = {1, 2, 0};
    GameObject* labelObject = original->CreateChild("label");
    Text* label = labelObject->AddComponent<Text>();
    label->text = "hp";
    Hooks* h = AddHooks(original);
    h->label = label;
    GameObject* copy = scene.Instantiate(*original);
    EXPECT_EQ(copy->name, "tpl(Clone)");
    EXPECT_EQ(copy->transform().localPosition, (Vector3{1, 2, 0}));
    Hooks* copied = copy->GetComponent<Hooks>();
    ASSERT_NE(copied, h);
    EXPECT_EQ(copied->label, copy->Find("label")->GetComponent<Text>());
    EXPECT_EQ(copied->label->text, "hp");
    EXPECT_EQ(log.back(), "tpl(Clone):enable");
}

TEST_F(SceneTest, WorldTransformComposesThroughParents) {
    GameObject* parent = scene.CreateObject("p");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localScale = {2, 2, 1};
    GameObject* child = parent->CreateChild("c");
    child->transform().localPosition = {1, 1, 0};
    EXPECT_EQ(child->transform().position(), (Vector3{12, 2, 0}));
    child->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(child->transform().localPosition, (Vector3{-5, 0, 0}));
    GameObject* other = scene.CreateObject("o");
    child->SetParent(other, true);
    EXPECT_EQ(child->transform().position(), (Vector3{0, 0, 0}));
}

TEST_F(SceneTest, ButtonHandlersRunOverASnapshot) {
    Button* button = scene.CreateObject("b")->AddComponent<Button>();
    int clicks = 0;
    Button::ListenerId first = 0;
    first = button->AddListener([&] {
        ++clicks;
        button->RemoveListener(first);
    });
    button->AddListener([&] { ++clicks; });
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks, 2);
    button->Click();
    EXPECT_EQ(clicks, 3);
    button->interactable = false;
    EXPECT_FALSE(button->Click());
}

}  // namespace
}  // namespace ravenmark
