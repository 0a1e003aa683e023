#include "core/SettingsFiles.h"

#include "core/FolderFileWriter.h"
#include "core/FolderLock.h"
#include "core/SettingsLines.h"

#include <algorithm>

namespace varnelo {

namespace {

Notice readNotice(const std::string& error) {
    return Notice{"Impostazioni:", {error, "Si usano i valori predefiniti."}};
}

Notice writeNotice(const std::string& error) {
    return Notice{"Impostazioni:", {"Le impostazioni non sono state salvate:", error}};
}

template <std::size_t N>
void readTexts(const ProgramFolder& folder, const char* name, std::array<std::string, N>& values,
               std::vector<Notice>& notices) {
    const SettingsLines in(folder.path(name), N);
    if (!in.error().empty())
        notices.push_back(readNotice(in.error()));
    for (std::size_t i = 0; i < N; ++i)
        values[i] = in.text(i, values[i]);
}

template <std::size_t N>
void writeTexts(const ProgramFolder& folder, const char* name,
                const std::array<std::string, N>& values, std::vector<Notice>& notices) {
    std::string error;
    if (!writeSettingsLines(folder, folder.path(name),
                            std::vector<std::string>(values.begin(), values.end()), error))
        notices.push_back(writeNotice(error));
}

constexpr std::size_t kProgramSettingsLines = 13;
// Far more than the program has windows.
constexpr std::size_t kMostNamedPlaces = 400;

} // namespace

int WindowPositions::value(int index) const {
    return index >= 1 && index <= kEntries ? entries_[static_cast<std::size_t>(index)] : 0;
}

void WindowPositions::set(int index, int twips) {
    if (index >= 1 && index <= kEntries)
        entries_[static_cast<std::size_t>(index)] = std::max(0, twips);
}

std::optional<std::pair<int, int>> WindowPositions::placement(int leftIndex, int screenWidth,
                                                              int screenHeight) const {
    const int left = value(leftIndex);
    const int top = value(leftIndex + 1);
    if (left < screenWidth - kRightMargin && top < screenHeight - kBottomMargin)
        return std::make_pair(left, top);
    return std::nullopt;
}

void WindowPositions::remember(int leftIndex, int left, int top, int screenWidth,
                               int screenHeight) {
    if (screenWidth - left > kRightMargin && screenHeight - top > kBottomMargin) {
        set(leftIndex, left);
        set(leftIndex + 1, top);
    }
}

std::optional<WindowPlace> WindowPositions::namedPlace(const std::string& name, int screenWidth,
                                                       int screenHeight) const {
    const auto it = named_.find(name);
    if (it == named_.end() || it->second.left >= screenWidth - kRightMargin ||
        it->second.top >= screenHeight - kBottomMargin)
        return std::nullopt;
    return it->second;
}

void WindowPositions::rememberNamed(const std::string& name, const WindowPlace& place,
                                    int screenWidth, int screenHeight) {
    if (place.width <= 0 || place.height <= 0 || name.empty() ||
        name.find_first_of(";\r\n") != std::string::npos)
        return;
    if (screenWidth - place.left > kRightMargin && screenHeight - place.top > kBottomMargin)
        named_[name] =
            WindowPlace{std::max(0, place.left), std::max(0, place.top), place.width, place.height};
}

bool WindowPositions::readNamedLine(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t at; (at = line.find(';', from)) != std::string::npos; from = at + 1)
        fields.push_back(line.substr(from, at - from));
    fields.push_back(line.substr(from));
    if (fields.size() != 5 || fields[0].empty())
        return false;
    std::array<int, 4> values{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string& f = fields[i + 1];
        if (f.empty() || f.size() > 9 || f.find_first_not_of("0123456789") != std::string::npos)
            return false;
        values[i] = std::stoi(f);
    }
    if (values[2] == 0 || values[3] == 0)
        return false;
    named_[fields[0]] = WindowPlace{values[0], values[1], values[2], values[3]};
    return true;
}

std::string WindowPositions::namedLine(const std::string& name, const WindowPlace& place) {
    return name + ";" + std::to_string(place.left) + ";" + std::to_string(place.top) + ";" +
           std::to_string(place.width) + ";" + std::to_string(place.height);
}

ProgramSettings loadProgramSettings(const ProgramFolder& folder, std::vector<Notice>& notices) {
    ProgramSettings s;
    const SettingsLines in(folder.path("enal/varie.csv"), kProgramSettingsLines);
    if (!in.error().empty())
        notices.push_back(readNotice(in.error()));
    s.columnPrice = in.decimal(0, s.columnPrice);
    // A price of 0 (or a negative one) is taken as the default price.
    if (s.columnPrice <= 0)
        s.columnPrice = ProgramSettings{}.columnPrice;
    s.displayOptions = static_cast<int>(in.integer(1, s.displayOptions, 0, 3));
    s.saveColumns = in.flag(2, s.saveColumns);
    s.endWarning = in.flag(3, s.endWarning);
    s.warningSound = static_cast<int>(in.integer(4, s.warningSound, 0, 1));
    s.contestNumber = static_cast<int>(in.clamped(5, s.contestNumber, 1, 500));
    s.shuffle = in.flag(6, s.shuffle);
    s.recalcFlag1 = static_cast<int>(in.integer(7, s.recalcFlag1, 0, 255));
    s.recalcFlag2 = static_cast<int>(in.integer(8, s.recalcFlag2, 0, 255));
    s.unusedLine = in.text(9, s.unusedLine);
    s.slipLayout = in.text(10, s.slipLayout);
    s.slipFormat = static_cast<int>(in.integer(11, s.slipFormat, -32768, 32767));
    s.printOption = static_cast<int>(in.integer(12, s.printOption, -32768, 32767));
    return s;
}

bool saveProgramSettings(const ProgramFolder& folder, const ProgramSettings& s,
                         std::optional<Notice>& notice) {
    const std::vector<std::string> lines = {decimalText(s.columnPrice, 2),
                                            std::to_string(s.displayOptions),
                                            flagText(s.saveColumns),
                                            flagText(s.endWarning),
                                            std::to_string(s.warningSound),
                                            std::to_string(s.contestNumber),
                                            flagText(s.shuffle),
                                            std::to_string(s.recalcFlag1),
                                            std::to_string(s.recalcFlag2),
                                            s.unusedLine,
                                            s.slipLayout,
                                            std::to_string(s.slipFormat),
                                            std::to_string(s.printOption)};
    std::string error;
    if (writeSettingsLines(folder, folder.path("enal/varie.csv"), lines, error))
        return true;
    notice = writeNotice(error);
    return false;
}

std::vector<Notice> loadSettingsFiles(const ProgramFolder& folder, SettingsFiles& out) {
    std::vector<Notice> notices;
    SettingsFiles s;
    {
        const SettingsLines in(folder.path("enal/quadri.csv"),
                               WindowPositions::kEntries + kMostNamedPlaces);
        if (!in.error().empty())
            notices.push_back(readNotice(in.error()));
        for (int i = 1; i <= WindowPositions::kEntries; ++i)
            s.windows.set(
                i, static_cast<int>(in.clamped(static_cast<std::size_t>(i - 1), 0, 0, 1000000000)));
        // A line that is not a place is passed over.
        for (std::size_t i = WindowPositions::kEntries; i < in.size(); ++i)
            s.windows.readNamedLine(in.text(i, {}));
    }
    readTexts(folder, "enal/stampante.csv", s.print.printer, notices);
    readTexts(folder, "enal/couscit2.txt", s.print.couponOutput, notices);
    readTexts(folder, "enal/cedolina.txt", s.print.couponLayout, notices);
    s.program = loadProgramSettings(folder, notices);
    out = std::move(s);
    return notices;
}

std::vector<Notice> saveSettingsFiles(const ProgramFolder& folder, const SettingsFiles& s) {
    // One wait for the four files, and none of them written when the folder stays held.
    const FolderLock lock(folder.root(), folderFileWait());
    if (!lock.held())
        return {writeNotice(lock.error())};
    std::vector<Notice> notices;
    std::vector<std::string> lines;
    for (int i = 1; i <= WindowPositions::kEntries; ++i)
        lines.push_back(std::to_string(s.windows.value(i)));
    for (const auto& [name, place] : s.windows.namedPlaces())
        lines.push_back(WindowPositions::namedLine(name, place));
    std::string error;
    if (!writeSettingsLines(folder, folder.path("enal/quadri.csv"), lines, error))
        notices.push_back(writeNotice(error));
    writeTexts(folder, "enal/stampante.csv", s.print.printer, notices);
    writeTexts(folder, "enal/couscit2.txt", s.print.couponOutput, notices);
    // One file whatever the case of its name: an existing "Cedolina.txt" is
    // rewritten in place, never doubled by a second "cedolina.txt".
    writeTexts(folder, "enal/cedolina.txt", s.print.couponLayout, notices);
    return notices;
}

} // namespace varnelo
