#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

// The one optional argument of a call by name: none, an int, a float or a string.
using MethodArg = std::variant<std::monostate, int, float, std::string>;

// `arg` as the argument of a method taking MethodArg alternative `argIndex`: unchanged when the
// kinds match, an int converted for a float parameter, otherwise nothing (refused).
std::optional<MethodArg> FitMethodArg(std::size_t argIndex, MethodArg arg);

// Methods and routines a component class offers by name (for StartRoutine, Invoke, SendMessage
// and animation events). A class fills it in a public
// `static void RegisterMethods(MethodTable& table)`; a derived class calls its base's first.
class MethodTable {
 public:
  struct Entry {
    std::string name;
    std::size_t argIndex = 0;                                      // MethodArg alternative the method takes (0: none)
    std::function<void(Component&, const MethodArg&)> call;        // plain methods
    std::function<Routine(Component&, const MethodArg&)> routine;  // routine methods
  };

  template <class T>
  void Add(std::string name, void (T::*method)()) {
    AddCall(std::move(name), 0, [method](Component& c, const MethodArg&) { (static_cast<T&>(c).*method)(); });
  }
  template <class T>
  void Add(std::string name, void (T::*method)(int)) {
    AddCall(std::move(name), 1,
            [method](Component& c, const MethodArg& a) { (static_cast<T&>(c).*method)(std::get<int>(a)); });
  }
  template <class T>
  void Add(std::string name, void (T::*method)(float)) {
    AddCall(std::move(name), 2,
            [method](Component& c, const MethodArg& a) { (static_cast<T&>(c).*method)(std::get<float>(a)); });
  }
  template <class T>
  void Add(std::string name, void (T::*method)(std::string)) {
    AddCall(std::move(name), 3,
            [method](Component& c, const MethodArg& a) { (static_cast<T&>(c).*method)(std::get<std::string>(a)); });
  }
  template <class T>
  void Add(std::string name, void (T::*method)(const std::string&)) {
    AddCall(std::move(name), 3,
            [method](Component& c, const MethodArg& a) { (static_cast<T&>(c).*method)(std::get<std::string>(a)); });
  }
  template <class T>
  void Add(std::string name, Routine (T::*method)()) {
    AddRoutine(std::move(name), 0, [method](Component& c, const MethodArg&) { return (static_cast<T&>(c).*method)(); });
  }
  template <class T>
  void Add(std::string name, Routine (T::*method)(int)) {
    AddRoutine(std::move(name), 1,
               [method](Component& c, const MethodArg& a) { return (static_cast<T&>(c).*method)(std::get<int>(a)); });
  }
  template <class T>
  void Add(std::string name, Routine (T::*method)(float)) {
    AddRoutine(std::move(name), 2,
               [method](Component& c, const MethodArg& a) { return (static_cast<T&>(c).*method)(std::get<float>(a)); });
  }
  template <class T>
  void Add(std::string name, Routine (T::*method)(std::string)) {
    AddRoutine(std::move(name), 3, [method](Component& c, const MethodArg& a) {
      return (static_cast<T&>(c).*method)(std::get<std::string>(a));
    });
  }

  const Entry* Find(std::string_view name) const;

 private:
  void AddCall(std::string name, std::size_t argIndex, std::function<void(Component&, const MethodArg&)> call);
  void AddRoutine(std::string name, std::size_t argIndex, std::function<Routine(Component&, const MethodArg&)> routine);
  std::vector<Entry> entries_;
};

}  // namespace engine
