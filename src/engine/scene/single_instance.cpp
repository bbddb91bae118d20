/*
 * Turns a mangled type name into the bare class name used for new objects and log lines.
 */
#include "engine/scene/single_instance.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::instance_detail {

std::string ShortTypeName(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                        &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Cuts after the last "::", so engine::Door becomes Door.
  const std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine::instance_detail
