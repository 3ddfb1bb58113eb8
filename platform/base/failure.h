#pragma once
// An error that keeps apart what it tells the clerk (what happened and what
// to do, in his words) and what it keeps for the administrator (an engine's
// or a print server's own message, in English): the boxes show the words,
// the message log takes the detail (ui::failureOf).

#include <QString>

namespace qn {

class TwoPartError {
 public:
  virtual ~TwoPartError() = default;
  virtual QString words() const = 0;
  // "" when there is nothing for the administrator.
  virtual QString detail() const = 0;
};

}  // namespace qn
