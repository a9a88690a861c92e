/*
 * Loads the relic, equipment and item definitions and offers lookup, sorting and the storage
 * formulas over them. Loading fills three temporary lists first and moves them into the members at
 * the end. The Find methods return pointers into those member lists, so a later load or sort makes
 * pointers obtained earlier unreliable.
 */
#include "data/tables/ItemDatabaseResoucesLoad.h"

#include <algorithm>

#include "data/json/RecordFolder.h"
#include "foundation/SaturatingMath.h"
#include "platform/Engine.h"

namespace ravenmark {

namespace {

// Searches from the front, so with a duplicate idx the first record in the current order wins.
// Null when none matches.
template <typename T>
const T* FindByIdx(const std::vector<T>& list, int idx) {
    for (const T& record : list)
        if (record.idx == idx) return &record;
    return nullptr;
}

// Negative means a comes first: the higher grade leads, and within a grade the lower idx.
int GradeThenIdx(GradeType gradeA, int idxA, GradeType gradeB, int idxB) {
    if (gradeA != gradeB) return gradeA > gradeB ? -1 : 1;
    if (idxA != idxB) return idxA < idxB ? -1 : 1;
    return 0;
}

// Stable, so records that compare equal keep their order from before the sort.
template <typename T, typename Compare>
void SortBy(std::vector<T>& list, Compare compare) {
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) { return compare(a, b) < 0; });
}

}  // namespace

void ItemDatabaseResoucesLoad::Load() {
    LoadFrom(Engine::Current().resources());
}

void ItemDatabaseResoucesLoad::LoadFrom(const Resources& resources) {
    ContentProblems problems;
    // Catches one folder's content error and keeps its problems, so the remaining folders are
    // still read and reported together. Other exceptions pass through, with the member lists still
    // unchanged.
    auto readFolder = [&]<typename T>(const char* folder, std::vector<T>& into) {
        try {
            into = LoadRecordFolder<T>(resources, folder);
        } catch (const ContentFileError& error) {
            problems.insert(problems.end(), error.problems().begin(), error.problems().end());
        }
    };
    std::vector<RelicData> newRelics;
    std::vector<EquipmentData> newEquipments;
    std::vector<ItemData> newItems;
    readFolder(RelicFolder, newRelics);
    readFolder(EquipmentFolder, newEquipments);
    readFolder(ItemFolder, newItems);
    if (!problems.empty()) throw ContentFileError(std::move(problems));
    relics = std::move(newRelics);
    equipments = std::move(newEquipments);
    items = std::move(newItems);
}

const EquipmentData* ItemDatabaseResoucesLoad::FindEquipmentData(int idx) const {
    return FindByIdx(equipments, idx);
}
const ItemData* ItemDatabaseResoucesLoad::FindItemData(int idx) const {
    return FindByIdx(items, idx);
}
const RelicData* ItemDatabaseResoucesLoad::FindRelicsData(int idx) const {
    return FindByIdx(relics, idx);
}

int ItemDatabaseResoucesLoad::SortEquipmentList(const EquipmentData& a, const EquipmentData& b) {
    return GradeThenIdx(a.gradeType, a.idx, b.gradeType, b.idx);
}
int ItemDatabaseResoucesLoad::SortItemList(const ItemData& a, const ItemData& b) {
    return GradeThenIdx(a.gradeType, a.idx, b.gradeType, b.idx);
}
// Relics carry no grade, so idx alone decides.
int ItemDatabaseResoucesLoad::SortRelicList(const RelicData& a, const RelicData& b) {
    return a.idx == b.idx ? 0 : (a.idx < b.idx ? -1 : 1);
}

void ItemDatabaseResoucesLoad::SortEquipmentList() {
    SortBy(equipments,
           [](const EquipmentData& a, const EquipmentData& b) { return SortEquipmentList(a, b); });
}
void ItemDatabaseResoucesLoad::SortItemList() {
    SortBy(items, [](const ItemData& a, const ItemData& b) { return SortItemList(a, b); });
}
void ItemDatabaseResoucesLoad::SortRelicList() {
    SortBy(relics, [](const RelicData& a, const RelicData& b) { return SortRelicList(a, b); });
}

int ItemDatabaseResoucesLoad::CalculateMaxItemCount(int level) {
    return SaturatingMulAdd(5, level, 5);
}

int ItemDatabaseResoucesLoad::CalculateMaxItemCountUpgradeCost(int level) {
    // Levels 0 and 1 give 5000 by the formula as well; the check matters for negative levels,
    // where the square would raise the cost again.
    if (level <= 0) return 5000;
    // level² − level + 1 fits in 64 bits for every int level; the factor 5000 may not.
    const int64_t l = level;
    // Level 3 costs 5000 × 7 = 35000. Level 655 still fits with 2141855000; from 656 on the result
    // is held at the int maximum.
    return SaturateToInt(SaturatingMul64(5000, l * l - l + 1));
}

}  // namespace ravenmark
