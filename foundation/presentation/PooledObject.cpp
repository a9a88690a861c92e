/*
 * Hides an object after a delay through a coroutine and takes it out of its pool, if it has one,
 * upon destruction.
 */
#include "foundation/presentation/PooledObject.h"

#include "foundation/presentation/ObjectPool.h"

namespace ravenmark {

void PooledObject::StartAutoInactive(float seconds) {
    StartCoroutine(AutoInactive(seconds));
}

Routine PooledObject::AutoInactive(float seconds) {
    co_await WaitForSeconds(seconds);
    gameObject()->SetActive(false);
}

void PooledObject::OnDestroy() {
    if (pool) pool->Forget(poolName, gameObject());
}

}  // namespace ravenmark
