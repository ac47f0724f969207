/*
 * Sorts serial devices by port number, the ones without a number after all numbered ones, ties by
 * device path.
 */
#include "platform/port_facts.h"

#include <algorithm>

#include "platform/serial_line.h"

void SortByPortNumber(std::vector<datSerialDevice>& devices) {
    std::sort(devices.begin(), devices.end(),
              [](const datSerialDevice& a, const datSerialDevice& b) {
                  // A port of 0 sorts as one past the last port.
                  const int32_t left = a.port == 0 ? kLastPort + 1 : a.port;
                  const int32_t right = b.port == 0 ? kLastPort + 1 : b.port;
                  return left != right ? left < right : a.device < b.device;
              });
}
