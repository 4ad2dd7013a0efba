/*
 * Loads the design tables and the game's words from CSV files into static storage, one per row
 * class, and refuses data with faults. A Loader serves one load: its constructor reads three text
 * catalogues, then Run fills the tables, stops if reading found faults, and runs the checks on
 * what the tables now hold. Faults gather in one list so that a single error can report many,
 * while remarks are kept for later reading. LoadShipped skips the work when the shipped data is
 * already in place.
 */
#include "tables/table_store.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>

#include "engine/assets.h"
#include "tables/cell_parsers.h"
#include "tables/content_tables.h"
#include "tables/csv.h"
#include "tables/economy_tables.h"
#include "tables/table_checks.h"
#include "tables/text_catalog.h"

namespace tavern {
namespace {

// True only once LoadShipped has finished a load. Load clears it, so the shipped data is read
// again after other folders have been loaded.
bool holdsShippedData = false;
std::vector<std::string> lastRemarks;

// A column's heading and the field that its cells go to.
template <class Row>
struct Column {
    // A template, so that the compiler picks ParseCell by the field's type. The std::function then
    // hides that type, which lets number, enum and string columns stand in one list.
    template <class Value>
    Column(std::string_view title, Value Row::*field)
        : heading(title),
          read([field](std::string_view cell, Row& row) { return ParseCell(cell, row.*field); }) {}

    // The view does not own its characters. The headings are string literals, which outlive the
    // load.
    std::string_view heading;
    std::function<bool(std::string_view, Row&)> read;
};

// One load of all the tables.
class Loader {
public:
    // Members are built in the order of their declaration, not of this list. The catalogues report
    // to _faults and _remarks while they read, and the last two look up references in _texts, so
    // those three must stay declared ahead of their users.
    Loader(std::filesystem::path tablesFolder, const std::filesystem::path& textFolder)
        : _folder(std::move(tablesFolder)),
          _texts(textFolder, "", _faults, _remarks),
          _story(textFolder, "story", _faults, _remarks, &_texts),
          _speech(textFolder, "speech", _faults, _remarks, &_texts) {}

    // Returns the remarks.
    std::vector<std::string> Run() {
        // Each step puts its rows straight into the static tables, so a load that throws has
        // already replaced rows. Reading goes through all three steps before the first throw, so
        // one error can cover bad cells in several tables.
        LoadEconomy();
        LoadCollections();
        LoadWords();
        // Rows that could not be read would only set off false alarms in the checks.
        _faults.ThrowIfAny();
        // The checks find rows through the tables themselves, as RequireText does in TransText,
        // and so have to follow the loads.
        CheckConstants(_faults);
        CheckEconomy(_faults);
        CheckContent(_faults);
        _faults.ThrowIfAny();
        return _remarks.Messages();
    }

private:
    // Reads a table's file into rows without storing them. Cells are taken in the order of the
    // columns, after the name. A bad cell becomes a fault but its row is kept, so row positions
    // and line numbers stay in step.
    template <class Row>
    std::vector<Row> Read(std::string_view table, std::initializer_list<Column<Row>> columns) {
        const std::string file = (_folder / fmt::format("{}.csv", table)).string();
        std::vector<std::string_view> header = {"name"};
        for (const auto& column : columns) header.push_back(column.heading);

        std::vector<Row> rows;
        std::vector<int> lines;
        for (const CsvRecord& record : ReadCsv(file, header, _faults)) {
            Row& row = rows.emplace_back();
            // Replace numbers the rows too, but FillSpoken reports rows through InRow before that.
            // At this point lines holds one entry per earlier row, so the first row gets 0 and
            // lines[Index] is the line it came from.
            row.Index = static_cast<int>(lines.size());
            lines.push_back(record.line);
            // Starts at the name, and ++cell below moves on before each read. This relies on a
            // record having as many cells as the header has headings.
            auto cell = record.cells.begin();
            row.name = *cell;
            for (const auto& column : columns) {
                if (column.read(*++cell, row)) continue;
                // The condition has already moved cell to the one that failed. The loop then goes
                // on, so one row can report several cells.
                _faults.Add(file, record.line, fmt::format("{} cannot be \"{}\"", column.heading, *cell));
            }
        }
        // Comes last because lines also numbers the rows during the loop. The checks run after
        // reading, when the records and their line numbers are gone.
        _faults.SetSource<Row>(file, std::move(lines));
        return rows;
    }

    // Replace drops the previous rows of this class, so pointers kept from an earlier load dangle
    // from here on.
    template <class Row>
    void Fill(std::string_view table, std::initializer_list<Column<Row>> columns) {
        Row::Replace(Read<Row>(table, columns));
    }

    // The words of a scene's or a pool's third line have the key "<name>.3".
    template <class Row>
    void FillSpoken(std::string_view table, std::initializer_list<Column<Row>> columns,
                    const TextCatalog& words) {
        std::vector<Row> rows = Read<Row>(table, columns);
        std::map<std::string, int> lineCounts;
        std::set<std::string> used;
        for (Row& row : rows) {
            // Each name has its own count, which starts at 1 because a new map entry is 0 before
            // the increment. Rows named a, b, a get the keys a.1, b.1 and a.2, so swapping two
            // rows of one name swaps their words.
            const std::string key = fmt::format("{}.{}", row.name, ++lineCounts[row.name]);
            used.insert(key);
            // Resolve throws for a key the catalogue does not hold, so Has must come first.
            if (words.Has(key)) {
                row.text = words.Resolve(key);
            } else {
                _faults.InRow(row, fmt::format("there is no English text \"{}\"", key));
            }
        }
        // The reverse test finds words that no row asked for, such as a.3 when a has two rows.
        // They are never shown, so they are remarks and do not stop the load.
        for (const std::string& key : words.Keys()) {
            if (!used.contains(key)) words.Remark(key, fmt::format("{} has no row for \"{}\"", table, key));
        }
        // The texts must be in place by now, since the table hands out its rows as const.
        Row::Replace(std::move(rows));
    }

    void LoadEconomy();
    void LoadCollections();
    void LoadWords();

    std::filesystem::path _folder;
    DataFaults _faults;
    DataFaults _remarks;
    TextCatalog _texts;
    TextCatalog _story;
    TextCatalog _speech;
};

// Each call names its row class because the compiler cannot deduce it from a braced list. A
// heading added here must also stand in the CSV file.
void Loader::LoadEconomy() {
    Fill<BaseData>("BaseData", {{"Value", &BaseData::Value}});
    Fill<BuildData>(
        "BuildData",
        {{"Buy", &BuildData::Buy}, {"Product", &BuildData::Product}, {"BuyPercent", &BuildData::BuyPercent}});
    Fill<GuardianData>("GuardianData", {{"G_Open", &GuardianData::G_Open},
                                        {"G_Upgrade", &GuardianData::G_Upgrade},
                                        {"Atk", &GuardianData::Atk},
                                        {"AtkSpeed", &GuardianData::AtkSpeed},
                                        {"BuyPercent", &GuardianData::BuyPercent}});
    Fill<UpgradeData>("UpgradeData", {{"Type", &UpgradeData::Type},
                                      {"T_Value", &UpgradeData::T_Value},
                                      {"Effect", &UpgradeData::Effect},
                                      {"E_Value", &UpgradeData::E_Value},
                                      {"Cost", &UpgradeData::Cost},
                                      {"isEternal", &UpgradeData::isEternal},
                                      {"BgImage", &UpgradeData::BgImage},
                                      {"IconImage", &UpgradeData::IconImage},
                                      {"GradeImage", &UpgradeData::GradeImage}});
    Fill<BeefUpData>("BeefUpData", {{"isBuild", &BeefUpData::isBuild},
                                    {"Grade", &BeefUpData::Grade},
                                    {"Value", &BeefUpData::Value},
                                    {"Cost", &BeefUpData::Cost}});
    Fill<RebirthData>("RebirthData", {{"MaxLv", &RebirthData::MaxLv},
                                      {"EffectId", &RebirthData::EffectId},
                                      {"Value", &RebirthData::Value},
                                      {"UpgradeBase", &RebirthData::UpgradeBase},
                                      {"UpgradeIncrese", &RebirthData::UpgradeIncrese}});
    Fill<ShopData>("ShopData", {{"MaxLv", &ShopData::MaxLv},
                                {"EffectId", &ShopData::EffectId},
                                {"Value", &ShopData::Value},
                                {"UpgradeBase", &ShopData::UpgradeBase},
                                {"UpgradeIncrease", &ShopData::UpgradeIncrease},
                                {"BaseValue", &ShopData::BaseValue}});
    Fill<HurdleData>("HurdleData", {{"MaxLv", &HurdleData::MaxLv},
                                    {"ValueBase", &HurdleData::ValueBase},
                                    {"ValueIncrease", &HurdleData::ValueIncrease},
                                    {"IsUpgradeCash", &HurdleData::IsUpgradeCash},
                                    {"UpgradeBase", &HurdleData::UpgradeBase},
                                    {"UpgradeIncrease", &HurdleData::UpgradeIncrease}});
}

void Loader::LoadCollections() {
    Fill<AchieveData>("AchieveData", {{"Value", &AchieveData::Value},
                                      {"Type", &AchieveData::Type},
                                      {"BgImage", &AchieveData::BgImage},
                                      {"IconImage", &AchieveData::IconImage},
                                      {"GradeImage", &AchieveData::GradeImage}});
    Fill<GatchaCardData>("GatchaCardData", {{"IsLast", &GatchaCardData::IsLast},
                                            {"IsBuild", &GatchaCardData::IsBuild},
                                            {"Grade", &GatchaCardData::Grade},
                                            {"GetBase", &GatchaCardData::GetBase},
                                            {"GetUp", &GatchaCardData::GetUp},
                                            {"EquipBase", &GatchaCardData::EquipBase},
                                            {"EquipUp", &GatchaCardData::EquipUp}});
    // Share picks from Grade1 to Grade7 by card grade, so another grade needs a column here as
    // well as a field and an entry there.
    Fill<GatchaPercentData>("GatchaPercentData", {{"MaxEXP", &GatchaPercentData::MaxEXP},
                                                  {"RewardCash", &GatchaPercentData::RewardCash},
                                                  {"Grade1", &GatchaPercentData::Grade1},
                                                  {"Grade2", &GatchaPercentData::Grade2},
                                                  {"Grade3", &GatchaPercentData::Grade3},
                                                  {"Grade4", &GatchaPercentData::Grade4},
                                                  {"Grade5", &GatchaPercentData::Grade5},
                                                  {"Grade6", &GatchaPercentData::Grade6},
                                                  {"Grade7", &GatchaPercentData::Grade7}});
    Fill<GrowPurchaseData>("GrowPurchaseData", {{"IsNormal", &GrowPurchaseData::IsNormal},
                                                {"Day", &GrowPurchaseData::Day},
                                                {"Free", &GrowPurchaseData::Free},
                                                {"Normal", &GrowPurchaseData::Normal},
                                                {"Premium", &GrowPurchaseData::Premium}});
    Fill<AreaData>("AreaData", {{"OpenLike", &AreaData::OpenLike},
                                {"WaitTime", &AreaData::WaitTime},
                                {"GoldRatio", &AreaData::GoldRatio},
                                {"TreasureRatio", &AreaData::TreasureRatio},
                                {"CashRatio", &AreaData::CashRatio},
                                {"CashAmount", &AreaData::CashAmount}});
    Fill<TreasureData>("TreasureData", {{"Area", &TreasureData::Area},
                                        {"TargetID", &TreasureData::TargetID},
                                        {"Value", &TreasureData::Value}});
}

void Loader::LoadWords() {
    // The catalogue lists a key once however many files give it, so the row names are unique.
    // Resolve works out the references now, and the game later reads finished text.
    std::vector<TransText> rows;
    rows.reserve(_texts.Keys().size());
    for (const std::string& key : _texts.Keys()) {
        TransText& row = rows.emplace_back();
        row.name = key;
        row.text = _texts.Resolve(key);
    }
    TransText::Replace(std::move(rows));

    Fill<DialogList>(
        "DialogList",
        {{"DialogId", &DialogList::DialogId}, {"Type", &DialogList::Type}, {"Thm", &DialogList::Thm}});
    // The words are not a column of this table: they come from the catalogue passed last. Story
    // and speech keys do not enter TransText, which is filled from _texts alone.
    FillSpoken<DialogData>(
        "DialogData",
        {{"Bg", &DialogData::Bg}, {"Image", &DialogData::Image}, {"NameText", &DialogData::NameText}},
        _story);
    FillSpoken<SpeechText>("SpeechText", {{"isShout", &SpeechText::isShout}}, _speech);
}

}  // namespace

void TableStore::LoadShipped() {
    if (holdsShippedData) return;
    Load(AssetPath("tables"), AssetPath("text"));
    // Set after Load returns, because Load clears it. If Load throws, it stays false and the next
    // call tries again.
    holdsShippedData = true;
}

void TableStore::Load(const std::filesystem::path& tablesFolder, const std::filesystem::path& textFolder) {
    // Cleared before the first table is replaced, since even a failed load leaves something other
    // than the shipped data.
    holdsShippedData = false;
    // The Loader and its catalogues end with this statement, while the tables own their rows. When
    // Run throws, nothing is assigned and the remarks of the load before remain.
    lastRemarks = Loader(tablesFolder, textFolder).Run();
}

// The reference stays good, but the next successful load replaces the list behind it.
const std::vector<std::string>& TableStore::Remarks() {
    return lastRemarks;
}

}  // namespace tavern
