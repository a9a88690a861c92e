/*
 * Hands out pooled copies of a template object. Pools are keyed by the object's name, so templates
 * that share a name share a pool.
 */
#include "data/helpers/CustomExtention.h"

#include "foundation/presentation/ObjectPool.h"
#include "platform/Engine.h"

namespace ravenmark {

GameObject* CustomExtention::GetNewPooledInstance(const GameObject& obj, GameObject* parent,
                                                  bool stayWorldPosition) {
    ObjectPool* pool = ObjectPool::Inst();
    Engine& engine = Engine::Current();
    if (!pool) {
        engine.log().Write("no object pool for " + obj.name);
        return nullptr;
    }
    if (!pool->ContainsKey(obj.name)) {
        GameObject* first;
        if (stayWorldPosition) {
            first = engine.scene().Instantiate(obj);
            first->SetParent(parent, true);
        } else {
            first = engine.scene().Instantiate(obj, parent);
        }
        // The new instance seeds the pool, so stayWorldPosition matters only on the call that
        // makes it; later calls go straight to the request below.
        pool->CreatePool(obj.name, first);
    }
    return pool->GetObjIfEmptyToCreate(obj.name, parent);
}

}  // namespace ravenmark
