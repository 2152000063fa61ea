/*
 * Reads and writes one projectile frame set as part of a table record. Read and Write go through
 * the fields in the same order, icons first, so a field added to one needs the same place in the
 * other, or what follows is misread.
 */
#include "Skills/DartTemplateInfo.h"

#include "IOs/TableRecord.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"

std::vector<int> DartTemplateInfo::ReadIcons(MyReader& reader) {
    std::vector<int> icons;
    for (int i = TableRecord::ReadCount(reader, false, 2); i > 0; --i) icons.push_back(reader.ReadShort());
    return icons;
}

void DartTemplateInfo::WriteIcons(MyWriter& writer, const std::vector<int>& icons) {
    TableRecord::WriteCount(writer, icons.size(), false);
    for (int id : icons) writer.WriteShort(id);
}

DartTemplateInfo DartTemplateInfo::Read(MyReader& reader) {
    DartTemplateInfo part;
    part.icon = ReadIcons(reader);
    part.dx = reader.ReadShort();
    part.dy = reader.ReadShort();
    part.delay = reader.ReadSByte();
    return part;
}

void DartTemplateInfo::Write(MyWriter& writer) const {
    WriteIcons(writer, icon);
    writer.WriteShort(dx);
    writer.WriteShort(dy);
    writer.WriteSByte(delay);
}
