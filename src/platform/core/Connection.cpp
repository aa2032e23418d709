/*
 * Ends listeners through weak links, so a handle may outlive its source and then has nothing to
 * end.
 */
#include "platform/core/Connection.h"

namespace voidhop {

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // Overwriting the link alone would leave the old listener running with no handle to end
        // it.
        disconnect();
        link_ = std::move(other.link_);
    }
    return *this;
}

bool Connection::connected() const {
    const auto link = link_.lock();
    return link && link->live();
}

void Connection::disconnect() {
    if (const auto link = link_.lock()) link->end();
    link_.reset();
}

void Connections::operator+=(Connection connection) {
    // Ended handles are dropped here, so the list does not pile them up.
    std::erase_if(connections_, [](const Connection& each) { return !each.connected(); });
    connections_.push_back(std::move(connection));
}

}  // namespace voidhop
