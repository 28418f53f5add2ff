// libFuzzer target: any bytes as a camera schedule, read as a file and as
// clipboard text, converted with the automatic mapping and with every column
// read in turn; the groups taken are exported and must import as the same.
#include "data/CameraSchedule.h"
#include "data/SiteModel.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

ScheduleTarget fuzzTarget()
{
    ScheduleTarget target;
    target.defaults.channelName = QStringLiteral("Camera");
    target.defaults.channelCount = 4;
    target.defaults.streamCount = 2;
    target.defaults.encodingType = QStringLiteral("H.264");
    target.defaults.resolution = QStringLiteral("1080P(1920x1080)");
    target.defaults.frameRate = QStringLiteral("25");
    target.switches = {NetworkSwitch {QStringLiteral("Core-A"), 1000, 370}};
    target.recorders = {Recorder {QStringLiteral("NVR 1"), 256, 4, 4.0, RaidLevel::None}};
    target.rates.fixedRate = [](const StructDeviceItem&) { return std::optional<double>(4096); };
    target.rates.sceneRate = [](const StructDeviceItem&) { return std::optional<double>(1856); };
    return target;
}

// Column i of the input read as schedule column i, so that every column's
// reading is reached whatever the header says.
ScheduleMapping columnsInOrder(int width)
{
    ScheduleMapping mapping;
    for (int position = 0; position < width && position < CameraSchedule::kColumnCount; ++position)
        mapping.append(static_cast<ScheduleColumn>(position));
    return mapping;
}

void convertAndReadBack(const CsvTable& table, const ScheduleMapping& mapping, const ScheduleTarget& target)
{
    const ScheduleConversion conversion = CameraSchedule::convert(table, mapping, target);
    if (conversion.groups.isEmpty())
        return;
    const QVector<StructDeviceItem> groups = CameraSchedule::numbered({}, conversion.groups);
    const CsvTable written = CsvText::read(CameraSchedule::write(groups, ScheduleLanguage::English));
    const ScheduleConversion again =
        CameraSchedule::convert(written, CameraSchedule::automaticMapping(written.header), target);
    if (!again.refusals.isEmpty() || CameraSchedule::numbered({}, again.groups) != groups)
        std::abort();
}

void feed(const CsvTable& table, const ScheduleTarget& target)
{
    if (!table.isRead())
        return;
    convertAndReadBack(table, CameraSchedule::automaticMapping(table.header), target);
    convertAndReadBack(table, columnsInOrder(table.header.size()), target);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScheduleTarget target = fuzzTarget();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    feed(CsvText::read(bytes), target);
    feed(CsvText::readText(QString::fromUtf8(bytes)), target);
    return 0;
}
