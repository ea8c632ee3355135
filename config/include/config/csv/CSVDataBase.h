// Base of the CSV row classes.
#pragma once

namespace morlen {

class CSVDataBase {
  public:
    virtual ~CSVDataBase() = default;
};

}  // namespace morlen
