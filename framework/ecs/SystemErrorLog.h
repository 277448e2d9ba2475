#pragma once
// Errors thrown by systems and caught by the frame loop. The loop goes on after one (the rest of
// that pass is skipped), so something has to look: the game's session keeps one log for all its
// worlds, and tests, the validator and autoplay fail when it is not empty.

#include <string>
#include <vector>

namespace Zelvo::Ecs {

struct SystemError {
    std::string system;  // the system's class, or "the frame loop" when none was running
    std::string message;
};

class SystemErrorLog {
  public:
    void Add(SystemError error) { errors_.push_back(std::move(error)); }
    const std::vector<SystemError>& errors() const { return errors_; }
    bool empty() const { return errors_.empty(); }
    size_t size() const { return errors_.size(); }
    void Clear() { errors_.clear(); }
    // "N system error(s): System: message; ..." for a failure message.
    std::string Describe() const {
        std::string text = std::to_string(errors_.size()) + " system error(s):";
        for (const SystemError& e : errors_) text += " " + e.system + ": " + e.message + ";";
        return text;
    }

  private:
    std::vector<SystemError> errors_;
};

}  // namespace Zelvo::Ecs
