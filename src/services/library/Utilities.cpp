/*
 * Gathers independent helpers for support mail, column letters, colours, tweens and integer grids.
 * They keep no state between calls except tempColor, which the grey conversion overwrites.
 */
#include "services/library/Utilities.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TextForms.h"
#include "engine/resources/Assets.h"
#include "engine/system/Device.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Raster.h"

namespace PemaroLibs::Utilities {

using namespace Engine;

void SendEmail(const std::string& str, const std::string& userId, bool adsStatus) {
    const std::string body = fmt::format(
        "\n\n\n\n\n\nApp name: {}\nVersion: {}\nLanguage: {}\nModel: {}\nOS: {}\nUser ID: {}\nAds Status: {}",
        Device::AppName(), Device::AppVersion(), Device::LanguageName(), Device::Model(), Device::OperatingSystem(),
        userId, adsStatus ? "Disable" : "Enable");
    // Subject and body are escaped because raw spaces, line breaks or ampersands would break up
    // the mailto query.
    Device::OpenLink(fmt::format("mailto:{}?subject={}&body={}", Assets::SettingText("policy.supportMail"),
                                 MyEscapeURL(str), MyEscapeURL(body)));
}

std::string MyEscapeURL(const std::string& url) {
    return TextForms::EscapeUrl(url);
}

std::string IntToLetters(int value) {
    constexpr int alphabet = 26;
    std::string letters;
    // There is no digit for zero, hence the value - 1: 28 gives 27 % 26 = 1, a B, then 27 / 26 =
    // 1, an A, so "AB"; 26 gives Z and stops.
    for (; value > 0; value = (value - 1) / alphabet) letters.insert(0, 1, char('A' + (value - 1) % alphabet));
    return letters;
}

Color InvertColor(Color color) {
    return (White - color).WithAlpha(color.a);
}

Color CreateRandomColor() {
    return {Random::Value(), Random::Value(), Random::Value(), 1};
}

Color ConvertToGrayScale(Color color) {
    const glm::vec3 grey = Desaturated({color.r, color.g, color.b}, 1);
    return tempColor = {grey.r, grey.g, grey.b, color.a};
}

void PlayAnimation(const Entity& component) {
    Tweens::Restart(component);
}

void PlayAnimation(std::string_view tweenId) {
    Tweens::Restart(tweenId);
}

void StopAnimation(const Entity& component) {
    Tweens::Pause(component);
}

void StopAnimation(std::string_view tweenId) {
    Tweens::Pause(tweenId);
}

std::optional<Matrix<int>> GetRotatedMatrix(int rotate, const Matrix<int>& matrix) {
    if (rotate == 0) return matrix;
    if (rotate < 0 || rotate > 3) return std::nullopt;
    // For 1 the grid is turned clockwise here and once more by the outer call; 2 passes false and
    // so turns counter-clockwise, 3 passes true.
    const Matrix<int> turned = RotateMatrix(rotate == 1 ? RotateMatrixClockwise(matrix) : matrix, rotate != 2);
    for (const auto& row : turned) {
        std::string line;
        // Only the log reduces cells to 1 and 0; the returned grid keeps its values.
        for (const int cell : row) line += cell == 1 ? '1' : '0';
        Log::Info("{}", line);
    }
    return turned;
}

}  // namespace PemaroLibs::Utilities
