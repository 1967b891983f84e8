#pragma once
// The older stat interface: a stat record read and written through its four values.
#include <cstdint>

namespace transfer {

class IStat {
 public:
  virtual ~IStat() = default;
  virtual int64_t Id() const = 0;
  virtual void SetId(int64_t value) = 0;
  virtual uint8_t StatType() const = 0;
  virtual void SetStatType(uint8_t value) = 0;
  virtual uint8_t StatName() const = 0;
  virtual void SetStatName(uint8_t value) = 0;
  virtual int32_t Value() const = 0;
  virtual void SetValue(int32_t value) = 0;
};

}  // namespace transfer
