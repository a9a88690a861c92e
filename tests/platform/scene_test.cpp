/*
 * Exercises the scene graph on a headless engine: component hooks, activation, searching,
 * instancing, transforms and button clicks. A logging component writes each hook call into a list
 * owned by the fixture, so a test can compare the exact order across several objects. Awake,
 * enable, disable and destroy hooks run inside the call that causes them, while start and update
 * wait for a frame. Tests therefore alternate scene changes with single frames and check the log
 * between them.
 */
#include <gtest/gtest.h>

#include "platform/UiElements.h"
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
namespace {

// Every hook except Update logs the object's name with the event. Update only keeps its delta, so
// a lastDelta of 0 means that no update has happened yet.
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
    // The prototype is a local that dies on return. The returned pointer is the component that
    // lives on the object, and the prototype only carries the log pointer into it.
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
    // Updates receive scaled time: 0.1 s at a time scale of 2 is 0.2.
    EXPECT_FLOAT_EQ(h->lastDelta, 0.2f);
    a->SetActive(false);
    a->SetActive(true);
    // Destroying runs the disable and destroy hooks at once, before the next frame. Showing the
    // object again earlier logged a second enable but no second start.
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
    // Awake ran when the component was added, although the parent was hidden. Enable and start are
    // held back until the whole chain of parents is active.
    EXPECT_EQ(log, std::vector<std::string>{"c:awake"});
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is still set; only the state combined with its parents is false.
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    engine.Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable", "c:start"}));
}

// Has no Update of its own, which makes it the negative case for OverridesUpdate.
struct Quiet final : ComponentOf<Quiet> {};

// Spawns a child with an Update of its own from inside its own Update.
struct Spawner final : ComponentOf<Spawner> {
    Hooks* spawned = nullptr;
    std::vector<std::string>* log = nullptr;
    void Update(float) override {
        // Spawns once only, so later frames do not add further children to the log.
        if (spawned) return;
        Hooks prototype;
        prototype.log = log;
        spawned = gameObject()->CreateChild("spawned")->AddComponent<Hooks>(prototype);
    }
};

TEST_F(SceneTest, OnlyComponentsWithAnUpdateOfTheirOwnAreUpdated) {
    EXPECT_FALSE(Quiet().OverridesUpdate());
    EXPECT_TRUE(Hooks().OverridesUpdate());
    EXPECT_TRUE(Spawner().OverridesUpdate());
}

TEST_F(SceneTest, AComponentWokenDuringAnUpdateStartsAndUpdatesFromTheNextFrame) {
    Spawner* spawner = scene.CreateObject("s")->AddComponent<Spawner>();
    spawner->log = &log;
    engine.Frame(0.1f);  // the spawner starts and updates, so the child wakes
    ASSERT_NE(spawner->spawned, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"spawned:awake", "spawned:enable"}));
    // The child woke in the middle of the update pass and must not join it, so its delta is still
    // the initial 0.
    EXPECT_EQ(spawner->spawned->lastDelta, 0.0f);
    engine.Frame(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"spawned:awake", "spawned:enable", "spawned:start"}));
    // The first delta is that of the second frame alone, 0.25, and not 0.35 with the spawning
    // frame added.
    EXPECT_FLOAT_EQ(spawner->spawned->lastDelta, 0.25f);
}

TEST_F(SceneTest, AHiddenComponentNeitherStartsNorUpdatesUntilShownAgain) {
    GameObject* parent = scene.CreateObject("p");
    parent->SetActive(false);
    GameObject* child = parent->CreateChild("c");
    child->SetActive(false);
    Hooks* hooks = AddHooks(child);
    engine.Frame(0.1f);
    parent->SetActive(true);  // the child stays hidden by its own flag
    engine.Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake"}));
    child->SetActive(true);
    child->SetActive(false);
    child->SetActive(true);  // shown twice before the frame: it starts once
    engine.Frame(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable", "c:disable", "c:enable", "c:start"}));
    EXPECT_FLOAT_EQ(hooks->lastDelta, 0.5f);
    parent->SetActive(false);
    engine.Frame(0.2f);
    // The hidden component missed the 0.2 s frame, so it still holds the 0.5 of the last frame in
    // which it was visible.
    EXPECT_FLOAT_EQ(hooks->lastDelta, 0.5f);
    scene.Destroy(parent);
    engine.Frame(0.2f);  // the destroyed component leaves the update list with its memory
    EXPECT_TRUE(scene.roots().empty());
}

TEST_F(SceneTest, ComponentsInChildrenAreDepthFirstInHierarchyOrder) {
    GameObject* root = scene.CreateObject("root");
    GameObject* a = root->CreateChild("a");
    GameObject* a1 = a->CreateChild("a1");
    GameObject* b = root->CreateChild("b");
    // The components are added in an order unlike the hierarchy, so the result below can only come
    // from walking the tree.
    for (GameObject* o : {b, a1, a, root})
        o->AddComponent<Text>()->text = o->name;
    a->SetActive(false);
    std::vector<std::string> names;
    for (Text* t : root->GetComponentsInChildren<Text>(true))
        names.push_back(t->text);
    EXPECT_EQ(names, (std::vector<std::string>{"root", "a", "a1", "b"}));
    // Without inactive objects only root and b are left: a is hidden, and a1 is hidden through it.
    EXPECT_EQ(root->GetComponentsInChildren<Text>(false).size(), 2u);
    // A search from an object takes a path that starts at its children, while a search from the
    // scene starts with the name of a root.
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
    // The copy must point at its own label. A plain member copy would leave it pointing at the
    // template's label, and changes to one would show on the other.
    EXPECT_EQ(copied->label, copy->Find("label")->GetComponent<Text>());
    EXPECT_EQ(copied->label->text, "hp");
    // Instantiating wakes and enables the copy before it returns, with no frame in between. The
    // log pointer is not remapped, so the copy writes to the same list.
    EXPECT_EQ(log.back(), "tpl(Clone):enable");
}

TEST_F(SceneTest, WorldTransformComposesThroughParents) {
    GameObject* parent = scene.CreateObject("p");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localScale = {2, 2, 1};
    GameObject* child = parent->CreateChild("c");
    child->transform().localPosition = {1, 1, 0};
    // The local position is scaled by the parent and then shifted: 10 + 2 * 1 = 12 and 0 + 2 * 1 =
    // 2.
    EXPECT_EQ(child->transform().position(), (Vector3{12, 2, 0}));
    child->transform().SetPosition({0, 0, 0});
    // Setting a world position solves for the local one: (0 - 10) / 2 = -5.
    EXPECT_EQ(child->transform().localPosition, (Vector3{-5, 0, 0}));
    GameObject* other = scene.CreateObject("o");
    // The true argument keeps the world position, so the local position is worked out again for
    // the new parent.
    child->SetParent(other, true);
    EXPECT_EQ(child->transform().position(), (Vector3{0, 0, 0}));
}

TEST_F(SceneTest, ButtonHandlersRunOverASnapshot) {
    Button* button = scene.CreateObject("b")->AddComponent<Button>();
    int clicks = 0;
    // Declared before the handler because the handler captures it by reference. The id is stored
    // after AddListener returns, and the handler reads it only on a click.
    Button::ListenerId first = 0;
    first = button->AddListener([&] {
        ++clicks;
        button->RemoveListener(first);
    });
    button->AddListener([&] { ++clicks; });
    EXPECT_TRUE(button->Click());
    // The first handler removes itself during the click, and the second one still runs. The next
    // click reaches only the second, which brings the count to 3.
    EXPECT_EQ(clicks, 2);
    button->Click();
    EXPECT_EQ(clicks, 3);
    button->interactable = false;
    EXPECT_FALSE(button->Click());
}

}  // namespace
}  // namespace ravenmark
