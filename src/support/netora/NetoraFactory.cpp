/*
 * Lends out callers and takes them back, making a new one only when none is free.
 */
#include "support/netora/NetoraFactory.h"

#include <stdexcept>

#include "support/netora/NetoraCaller.h"

namespace voidhop {
namespace {

std::unique_ptr<NetoraFactory> instance;

}  // namespace

NetoraFactory& NetoraFactory::getInstance() {
    if (!instance) instance.reset(new NetoraFactory(Token{}));
    return *instance;
}

NetoraFactory::NetoraFactory() {
    throw std::logic_error("NetoraFactory is singleton, use getInstance()");
}

NetoraFactory::Caller NetoraFactory::getCaller(netora_ns::Access access) {
    if (products_.getAvailableCount() == 0) {
        products_.addToPool(std::make_shared<NetoraCaller>(access));
    }
    return products_.getFirstFromPool();
}

void NetoraFactory::destroyCaller(netora_ns::Access access, const Caller& caller) {
    // Freed before it is pooled, so a caller waiting there holds no call.
    caller->free(access);
    products_.returnToPool(caller);
}

void NetoraFactory::destroy(netora_ns::Access access) {
    // Callers still lent out go back first, so that the loop ends them too. The last line deletes
    // `this`.
    products_.returnAllToPool();
    for (const Caller& caller : products_.getPool()) caller->destroy(access);
    products_.destroy();
    instance.reset();
}

}  // namespace voidhop
