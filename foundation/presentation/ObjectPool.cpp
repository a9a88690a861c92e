/*
 * Keeps each pool as a vector of object pointers under its name and finds a free member by its
 * inactive state, so there is no separate free list. CreatePool and GetObjIfEmptyToCreate add
 * members through Enlist, which ties each object to its pool by a PooledObject component; that
 * component hides the object after a delay and calls Forget when it is destroyed. The removal
 * methods cut this tie before they destroy an object, so Forget is not called back for it.
 */
#include "foundation/presentation/ObjectPool.h"

#include <algorithm>

#include "foundation/presentation/PooledObject.h"
#include "platform/Engine.h"

namespace ravenmark {

std::string ObjectPool::MemberName(const std::string& poolName, size_t number) {
    return poolName + " - " + std::to_string(number);
}

void ObjectPool::Enlist(const std::string& poolName, GameObject* obj) {
    PooledObject* member = obj->GetComponent<PooledObject>();
    // The object may already carry the component, for example from InvokeAutoInactive; it is then
    // reused.
    if (!member) member = obj->AddComponent<PooledObject>();
    member->pool = this;
    member->poolName = poolName;
    std::vector<GameObject*>& pool = list[poolName];
    pool.push_back(obj);
    // The number is the pool size after the push: the first member of "Hit" is "Hit - 1", the next
    // "Hit - 2". Numbers can repeat after a removal, so they do not identify an object.
    obj->name = MemberName(poolName, pool.size());
}

GameObject* ObjectPool::CreatePool(const std::string& poolName, GameObject* obj) {
    if (!obj) {
        Engine::Current().log().Write("ObjectPool.CreatePool: no object for pool " + poolName);
        return nullptr;
    }
    std::vector<GameObject*>& pool = list[poolName];
    // A second entry for the same object would distort the count, so a repeated call returns it as
    // it is, without hiding it.
    if (std::find(pool.begin(), pool.end(), obj) != pool.end()) return obj;
    Enlist(poolName, obj);
    obj->SetActive(false);
    return obj;
}

GameObject* ObjectPool::GetInactiveObj(const std::string& poolName, GameObject* parent) {
    auto it = list.find(poolName);
    if (it == list.end()) return nullptr;
    for (GameObject* obj : it->second) {
        // Tests the object's own flag, so a member left on under a hidden parent still counts as
        // in use.
        if (obj->activeSelf()) continue;
        if (parent) obj->SetParent(parent);
        obj->SetActive(true);
        return obj;
    }
    return nullptr;
}

GameObject* ObjectPool::GetObjIfEmptyToCreate(const std::string& poolName, GameObject* parent) {
    auto it = list.find(poolName);
    if (it == list.end() || it->second.empty()) return nullptr;
    if (GameObject* free = GetInactiveObj(poolName, parent)) return free;

    // Every member is in use: the first one is the template of the new one.
    GameObject* first = it->second.front();
    GameObject* copy = Engine::Current().scene().Instantiate(*first, parent ? parent : first->parent());
    Enlist(poolName, copy);
    copy->SetActive(true);
    return copy;
}

void ObjectPool::InvokeAutoInactive(GameObject* obj, float time) {
    if (!obj || !obj->activeInHierarchy()) return;  // already free
    PooledObject* member = obj->GetComponent<PooledObject>();
    if (!member) member = obj->AddComponent<PooledObject>();
    member->StartAutoInactive(time);
}

int ObjectPool::GetCount(const std::string& poolName) const {
    auto it = list.find(poolName);
    return it == list.end() ? 0 : static_cast<int>(it->second.size());
}

void ObjectPool::RemovePoolObject(const std::string& poolName, GameObject* obj) {
    auto it = list.find(poolName);
    if (it == list.end()) return;
    auto& pool = it->second;
    auto at = std::find(pool.begin(), pool.end(), obj);
    if (at == pool.end()) return;
    pool.erase(at);
    if (PooledObject* member = obj->GetComponent<PooledObject>()) member->pool = nullptr;
    Engine::Current().scene().Destroy(obj);
}

void ObjectPool::RemovePool(const std::string& poolName) {
    auto it = list.find(poolName);
    if (it == list.end()) return;
    // The entry is erased before any object is destroyed, so the pool is already unknown during
    // the destruction and the loop walks a vector nobody else can reach.
    std::vector<GameObject*> members = std::move(it->second);
    list.erase(it);
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (PooledObject* tag = (*member)->GetComponent<PooledObject>()) tag->pool = nullptr;
        Engine::Current().scene().Destroy(*member);
    }
}

void ObjectPool::Forget(const std::string& poolName, GameObject* obj) {
    auto it = list.find(poolName);
    if (it == list.end()) return;
    auto& pool = it->second;
    // Drops the pointer without destroying the object. An emptied pool keeps its entry:
    // ContainsKey stays true while GetCount gives 0.
    pool.erase(std::remove(pool.begin(), pool.end(), obj), pool.end());
}

void ObjectPool::OnDestroy() {
    // Members outlive the pool only within this frame; they must not call back.
    for (auto& [name, pool] : list) {
        for (GameObject* obj : pool) {
            if (PooledObject* member = obj->GetComponent<PooledObject>()) member->pool = nullptr;
        }
    }
    list.clear();
}

}  // namespace ravenmark
