// The error the terminal back-end throws when it cannot take the terminal over.
#pragma once

#include <stdexcept>

namespace tallywick {

// The terminal could not be taken over; what() says why, in a sentence fit
// for the user.
class TerminalError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

}  // namespace tallywick
