// libFuzzer target: any bytes as the scene table Scene.csv,
// read and queried as the program reads and queries it.
#include "hostile/HostileReaders.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const DataFolder folder;
    hostile::feedSceneTable(folder, QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    return 0;
}
