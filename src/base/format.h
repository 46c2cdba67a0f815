// Text from %-formats such as "Stage %2.2d".
#pragma once

#include <fmt/printf.h>

#include <string>
#include <string_view>

namespace tarnvik {

template <class... TArgs>
std::string Format(std::string_view format, const TArgs&... args) {
  return fmt::sprintf(format, args...);
}

}  // namespace tarnvik
