// libFuzzer target: any bytes as the setup file setup.xml,
// read and queried as the program reads and queries it.
#include "hostile/HostileReaders.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const DataFolder folder;
    hostile::feedSetupXml(folder, QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    return 0;
}
