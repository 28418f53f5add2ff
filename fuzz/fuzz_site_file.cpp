// libFuzzer target: any bytes as a site file, read as the window reads one and,
// when it is taken, written back and read again.
#include "hostile/HostileReaders.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const DataFolder folder;
    hostile::feedSiteFile(folder, QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    return 0;
}
