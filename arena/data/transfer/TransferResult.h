#pragma once
// What a transfer operation gives back: a value, none (nothing to read), or a failure with its
// message and the reader's or packer's reason. Nothing here throws.
#include <optional>
#include <string>
#include <utility>

namespace transfer {

template <class T>
struct Result {
  std::optional<T> Value;
  std::string Error;  // empty unless it failed
  std::string Cause;  // what the XML reader, the packer or the field check said

  bool Failed() const { return !Error.empty(); }
  static Result Of(T value) { return Result{std::move(value), {}, {}}; }
  static Result None() { return Result{}; }
  static Result Failure(std::string error, std::string cause = {}) {
    return Result{std::nullopt, std::move(error), std::move(cause)};
  }
  // The same failure for another value type.
  template <class U>
  Result<U> As() const {
    return Result<U>{std::nullopt, Error, Cause};
  }
};

}  // namespace transfer
