#pragma once

#include <memory>

#include "support/ferrolis/collections/ArrayPicker.h"
#include "support/netora/NetoraAccess.h"

namespace voidhop {

class NetoraCaller;

/// The pool of callers behind `Netora`. It grows to the most calls ever in flight at once.
class NetoraFactory {
public:
    using Caller = std::shared_ptr<NetoraCaller>;

    static NetoraFactory& getInstance();

    /// Throws: there is only the instance of `getInstance`.
    NetoraFactory();

    /// The caller that has been free the longest, or a new one.
    Caller getCaller(netora_ns::Access);
    /// Frees the caller and takes it back.
    void destroyCaller(netora_ns::Access, const Caller& caller);

    const ArrayPicker<Caller>& products() const { return products_; }

    /// Ends every caller and deletes this instance.
    void destroy(netora_ns::Access);

private:
    struct Token {};
    explicit NetoraFactory(Token) {}

    ArrayPicker<Caller> products_;
};

}  // namespace voidhop
