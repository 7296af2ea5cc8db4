#pragma once

#include <string>

namespace MetaLayer::MissionPass {

/// Stored as its number.
enum class MissionType { None = 0, Level = 1, Collect = 2 };

/// An amount to reach. The base itself is never valid.
class Mission {
public:
    virtual ~Mission() = default;

    static MissionType GetMissionType(std::string_view token);
    /// Of a whole mission text, by its first field.
    static MissionType GetMissionType2(std::string_view missionText);
    MissionType GetMissionType() const { return _missionType; }

    bool IsComplete() const { return _currentValue >= _targetValue; }
    /// Stops at the target.
    void IncreaseValue(int value);
    int GetTargetValue() const { return _targetValue; }
    int GetCurrentValue() const { return _currentValue; }
    /// Does not stop at the target.
    void SetCurrentValue(int value) { _currentValue = value; }
    int GetRemainingValue() const;
    /// What is to be collected; empty for any other mission.
    virtual std::string GetItemType() const { return {}; }

    virtual bool IsValidData(const std::string& /*data*/) const { return false; }
    bool IsValid() const { return _missionType != MissionType::None; }
    virtual std::string ToString() const;

protected:
    /// Takes the kind and the target from a text that was verified.
    void Read(const std::string& text);

private:
    int _targetValue = 0;
    int _currentValue = 0;
    MissionType _missionType = MissionType::None;
};

/// "L,5": win five levels.
class LevelMission final : public Mission {
public:
    explicit LevelMission(const std::string& text);
    static bool Verify(const std::string& data);
    bool IsValidData(const std::string& data) const override { return Verify(data); }
};

/// "C,3,apple": collect three apples.
class CollectMission final : public Mission {
public:
    explicit CollectMission(const std::string& text);
    static bool Verify(const std::string& data);
    bool IsValidData(const std::string& data) const override { return Verify(data); }

    using Mission::IncreaseValue;
    /// Counts only its own item.
    void IncreaseValue(int value, std::string_view itemType);
    std::string GetItemType() const override { return _itemType; }
    std::string ToString() const override;

private:
    std::string _itemType;
};

/// Whether the text has the form "name,amount", as a level mission and a reward do, with an amount that fits 32 bits.
bool IsNameAndAmount(const std::string& text);
/// The second field; 0 when it is no number.
int AmountOf(std::string_view text);

}  // namespace MetaLayer::MissionPass
