#pragma once

#include "platform/core/Signal.h"
#include "platform/inject/Injector.h"

namespace voidhop {

/// Runs a new command for each dispatch of a signal. A command is a struct of the references it
/// needs and an `execute`, which takes the signal's value or nothing.
class CommandMap {
public:
    enum Repeat { ALWAYS, ONCE };

    explicit CommandMap(Injector& injector) : injector_(injector) {}

    /// Also makes the signal a single instance, shared by all its senders.
    template <class SignalClass, class Command>
    void map(Repeat repeat = ALWAYS) {
        injector_.mapSingleton<SignalClass>();
        map<Command>(injector_.get<SignalClass>(), repeat);
    }

    template <class Command, class Value>
    void map(Signal<Value>& signal, Repeat repeat = ALWAYS) {
        const auto run = [this]([[maybe_unused]] const Value& value) {
            const auto command = injector_.create<Command>();
            if constexpr (requires { command->execute(value); }) {
                command->execute(value);
            } else {
                command->execute();
            }
        };
        mappings_ += repeat == ONCE ? signal.addOnce(run) : signal.add(run);
    }

private:
    Injector& injector_;
    Connections mappings_;
};

}  // namespace voidhop
