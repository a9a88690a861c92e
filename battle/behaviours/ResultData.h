#pragma once
#include <string>

namespace ravenmark {

// Whether a behaviour may be used now, and the message shown when not.
struct ResultData {
    bool result = false;
    std::string reasonText;
    ResultData() = default;
    ResultData(bool ok, std::string reason) : result(ok), reasonText(std::move(reason)) {}
};

}  // namespace ravenmark
