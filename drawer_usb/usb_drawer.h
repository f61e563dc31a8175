#pragma once
// The USB drawer library's six calls, behind a layer of ours. Every result is
// the library's 32-bit signed integer: OpenFRIDoor gives 0 on success,
// GetFRIDoorStatus 0 (open) or 1 (closed); any other value is an error code.
#include <QString>
#include <cstdint>
#include <functional>

namespace ulmaro {

// The drawer count, as the library hands it to the registered callback.
using 台数通知 = std::function<void(int32_t 台数)>;

class USBドロワー {
 public:
  virtual ~USBドロワー() = default;
  virtual int32_t InitFRIUSBLibrary() = 0;
  // The library may call the callback from then on, on a thread of its own.
  virtual int32_t SetFRIUSBCallbackProc(台数通知 通知) = 0;
  virtual int32_t GetDeviceCount() = 0;
  virtual int32_t OpenFRIDoor() = 0;
  virtual int32_t GetFRIDoorStatus() = 0;
  virtual int32_t CloseFRIUSBLibrary() = 0;
};

// Error codes of the device-file drawer. They lie between 2 and 255 so that
// they survive as process exit codes and never read as "open" or "closed".
enum 装置エラー : int32_t {
  装置未設定 = 2,  // no device path in the settings
  装置なし = 3,    // the device cannot be opened
  書込失敗 = 4,
  応答なし = 5,    // no status byte came back in time
  応答不正 = 6,    // a status byte other than '0' or '1'
};

// A drawer controller on a device file (a USB serial node such as
// /dev/ttyACM0, or a raw USB character device). The controller opens the
// drawer on the byte 'O' and answers the byte 'S' with '0' (open) or
// '1' (closed). One drawer when the device exists, none otherwise.
class デバイスファイルドロワー : public USBドロワー {
 public:
  explicit デバイスファイルドロワー(QString デバイス, int 応答待ちミリ秒 = 1000);

  static constexpr char 開放指令 = 'O';
  static constexpr char 状態指令 = 'S';

  int32_t InitFRIUSBLibrary() override;
  int32_t SetFRIUSBCallbackProc(台数通知 通知) override;
  int32_t GetDeviceCount() override;
  int32_t OpenFRIDoor() override;
  int32_t GetFRIDoorStatus() override;
  int32_t CloseFRIUSBLibrary() override;

 private:
  // The device opened for reading and writing (raw mode on a terminal), or
  // a negative value.
  int 開く() const;

  QString デバイス_;
  int 応答待ち_;
  台数通知 通知_;
};

}  // namespace ulmaro
