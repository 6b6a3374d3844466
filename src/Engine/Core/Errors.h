#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Engine {

/// A broken invariant of the data or of a scene's set-up.
class InvalidOperationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The use of something that was never set, or has been destroyed.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown into a task by a wait whose token was cancelled. It ends the task without a log line.
class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
};

/// A type's name without its namespaces.
std::string TypeName(const std::type_info& type);

/// An error's full text: its type and its message.
std::string FullText(const std::exception& error);

} // namespace Engine
