/*
 * Turns a type's runtime name into a readable class name and logs that its instance is missing.
 */
#include "core/pool/StaticInstance.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace Orvane {

namespace {

// The class name without its namespaces, e.g. "DataManager".
std::string ShortName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so the pointer must release it with free.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  // If demangling fails, the raw type name is logged instead.
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

void LogMissingInstance(const std::type_info& type, std::string_view what) {
  engine::Log::Error(ShortName(type) + ".Instance is NULL! (" + std::string(what) + ")");
}

}  // namespace Orvane
