/*
 * Fills the toy lists from the unlocked packs and turns a type number into a pooled object. Awake
 * settles the pack order, which InitTemplate relies on when it loads the packs by name. Before a
 * board, the merge calls move toys that are no longer featured into the common list. SpawnNewGame
 * and SpawnRestore then both go through Choose and differ in the seasonal list they offer it.
 */
#include "level/packs/ObjectLoader.h"

#include "level/board/GameManager.h"
#include "level/packs/NewPackController.h"
#include "level/packs/SpecialEventPackManager.h"
#include "screens/common/GPoolManager.h"

using namespace Engine;

namespace {

using TemplateList = ObjectLoader::TemplateList;

/// Only a newest pack of this size is featured.
constexpr int featuredPackSize = 4;

// Appends to the list, so a caller that wants a fresh one has to clear it first.
void Load(const std::string& packName, TemplateList& list) {
    std::ranges::copy(Templates::LoadAll("Packs/" + packName), std::back_inserter(list));
}

void Merge(TemplateList& from, TemplateList& into) {
    // The source is emptied as it is read, so merging again adds nothing and no toy gets in twice.
    std::ranges::copy(std::exchange(from, {}), std::back_inserter(into));
}

const Template& Cyclic(const TemplateList& list, std::int64_t position) {
    if (list.empty()) throw std::runtime_error("No toys are loaded");
    const std::int64_t count = std::ssize(list);
    // The second remainder brings negative positions into range: with 5 toys, position 7 gives 2
    // and position -1 gives (-1 + 5) % 5 = 4. An empty list is refused above because a remainder
    // by zero is undefined.
    return list[(position % count + count) % count];
}

bool OwnsEventPack() {
    return SpecialEventPackManager::IsUnlockedSpecialEventPack(ESpecialEventPack::Christmas_2021);
}

}  // namespace

void ObjectLoader::Awake() {
    NewPackController::UpdateNewPackForNewUser();
    NewPackController::UpdateNewPackForOldUser();
    NewPackController::UpdatePackList();
}

void ObjectLoader::InitTemplate() {
    UpdateTemplatesAndTempTemplates();
    CheckUsingEventObjectTemplates();
    PreSpawnTemplates();
}

// Replays the unlocks in order. With packs A, B and C unlocked, the common list ends up with
// Pack00, A and B, and C stays apart as the newest. The lists are cleared in place, so the two
// seasonal pointers remain valid.
void ObjectLoader::UpdateTemplatesAndTempTemplates() {
    for (auto* list : {&_templates, &_tempTemplates, &christmasTemplates, &christmasTemplatesTemp}) list->clear();
    UpdateTemplates("Pack00");
    UpdateChristmasTemplates();
    const int unlocked = NewPackController::GetTotalPackUnlocked();
    for (int i = 0; i < unlocked; ++i) UpDateTempTemplates(NewPackController::packNames[i]);
}

void ObjectLoader::UpdateTemplates(const std::string& packName) {
    Load(packName, _templates);
}

void ObjectLoader::UpDateTempTemplates(const std::string& packName) {
    // The merge has to come first. After the load it would carry the new pack into the common list
    // as well.
    Merge(_tempTemplates, _templates);
    Load(packName, _tempTemplates);
}

void ObjectLoader::UpdateChristmasTemplates() {
    Load("PackChristmas", christmasTemplates);
    Load("PackChristmas", christmasTemplatesTemp);
}

void ObjectLoader::PreSpawnTemplates() {
    GPoolManager& pool = GPoolManager::I();
    for (const Template& toy : _templates) {
        // Two are taken out before either goes back, so the second spawn cannot be served with the
        // first object.
        pool.Spawn(toy);
        pool.Spawn(toy);
        pool.DespawnAll(toy);
    }
}

void ObjectLoader::CheckAndMergeTemplatesAndTempTemplates(bool checkEvent) {
    if (!NewPackController::NeedPackObjectInLevel(GameManager::I().currentLevel)) Merge(_tempTemplates, _templates);
    CheckUsingEventObjectTemplates();
    if (checkEvent) CheckAndMergeTemplatesAndChristmasTemplates();
}

void ObjectLoader::CheckAndMergeTemplatesAndChristmasTemplates() {
    if (OwnsEventPack() && !CanSpawnEventObject()) Merge(christmasTemplates, _templates);
}

// During the event new boards get the seasonal list. Restored boards get the unmerged copy as long
// as the pack is owned, even once the event is over.
void ObjectLoader::CheckUsingEventObjectTemplates() {
    if (CanSpawnEventObject()) eventObjectTemplates = &christmasTemplates;
    if (OwnsEventPack()) eventObjectTemplatesTemp = &christmasTemplatesTemp;
}

bool ObjectLoader::CanSpawnEventObject() const {
    return SpecialEventPackManager::IsAttendingEvent(ESpecialEventPack::Christmas_2021);
}

Object& ObjectLoader::SpawnNewGame(int index, int startIndex, bool& isEventObject) {
    // The event is checked again here because eventObjectTemplates is not set back to null when
    // the event ends.
    const Choice choice = Choose(index, startIndex, CanSpawnEventObject() ? eventObjectTemplates : nullptr);
    isEventObject = choice.isEventObject;
    return GPoolManager::I().Spawn(choice.source);
}

Object& ObjectLoader::SpawnRestore(int index, int startIndex, bool isEventObject) {
    return GPoolManager::I().Spawn(
        Choose(index, startIndex, isEventObject ? eventObjectTemplatesTemp : nullptr).source);
}

// Take 4 featured toys, 3 seasonal ones, 20 common ones and startIndex 7. Type 2 is featured toy
// 2. Type 5 has rank 1 and takes seasonal toy (7 + 1) % 3 = 2. Type 8 has rank 4, past the
// seasonal three, and takes common toy 11. The sum is done in 64 bits so that a large startIndex
// cannot overflow it.
ObjectLoader::Choice ObjectLoader::Choose(int type, int startIndex, const TemplateList* seasonal) const {
    const int featured = std::ssize(_tempTemplates) == featuredPackSize ? featuredPackSize : 0;
    if (type < featured) return {_tempTemplates.at(type)};
    const int rank = type - featured;
    const bool isSeasonal = seasonal && rank < std::ssize(*seasonal);
    return {Cyclic(isSeasonal ? *seasonal : _templates, std::int64_t(startIndex) + rank), isSeasonal};
}
