#pragma once
#include <map>
#include <string>
#include <vector>

#include "foundation/Singletons.h"

namespace ravenmark {

// Named pools of reusable display objects (floating texts, backgrounds,
// combatants, effects). An object of a pool is free while it is inactive.
// Members are named "<pool> - <n>" with a 1-based number; code that needs an
// object's pool reads the first space-separated word, so pool names hold no spaces.
class ObjectPool final : public ComponentOf<ObjectPool, SimpleStaticSerializedMono<ObjectPool>> {
  public:
    std::map<std::string, std::vector<GameObject*>> list;

    // Adds `obj` to the pool (creating it), hides it and names it; returns it.
    GameObject* CreatePool(const std::string& poolName, GameObject* obj);
    // The first free object, moved under `parent` if one is given, shown; null
    // when there is no such pool or every object is in use.
    GameObject* GetInactiveObj(const std::string& poolName, GameObject* parent = nullptr);
    // As GetInactiveObj, but grows the pool by a copy of its first object when
    // every object is in use; null when there is no such pool or it is empty.
    GameObject* GetObjIfEmptyToCreate(const std::string& poolName, GameObject* parent = nullptr);
    // Hides `obj` after `time` seconds of scaled time, returning it to its pool.
    void InvokeAutoInactive(GameObject* obj, float time);

    bool ContainsKey(const std::string& poolName) const { return list.count(poolName) != 0; }
    int GetCount(const std::string& poolName) const;
    // Removes one object from the pool and destroys it.
    void RemovePoolObject(const std::string& poolName, GameObject* obj);
    // Destroys every object of the pool, last first, and forgets the pool.
    void RemovePool(const std::string& poolName);

    // Called by a member that is being destroyed.
    void Forget(const std::string& poolName, GameObject* obj);
    void OnDestroy() override;

  private:
    static std::string MemberName(const std::string& poolName, size_t number);
    void Enlist(const std::string& poolName, GameObject* obj);
};

}  // namespace ravenmark
