#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace PemaroLibs {

struct CustomList {
    std::vector<Engine::Handle<Engine::Graphic>> list;
};

namespace Utilities {

/// A switch for testers' builds; nothing in the library reads it.
inline bool IsCheatingMap = false;

/// Opens a mail to support with that subject, and with the facts of the app and the device in its body.
void SendEmail(const std::string& str, const std::string& userId, bool adsStatus);
/// A space becomes "%20".
std::string MyEscapeURL(const std::string& url);
/// As a spreadsheet names its columns: 1 is "A" and 27 is "AA". Empty below 1.
std::string IntToLetters(int value);

Engine::Color InvertColor(Engine::Color color);
Engine::Color CreateRandomColor();
/// Also leaves its result in tempColor.
Engine::Color ConvertToGrayScale(Engine::Color color);
inline Engine::Color tempColor = Engine::White;

/// Restart, delays included, or pause the tweens of that target or id.
void PlayAnimation(const Engine::Entity& component);
void PlayAnimation(std::string_view tweenId);
void StopAnimation(const Engine::Entity& component);
void StopAnimation(std::string_view tweenId);

/// Rows of one length.
template <class T>
using Matrix = std::vector<std::vector<T>>;

template <class T>
Matrix<T> RotateMatrix(const Matrix<T>& matrix, bool clockwise) {
    const std::size_t rows = matrix.size();
    const std::size_t columns = rows > 0 ? matrix.front().size() : 0;
    Matrix<T> turned(columns);
    for (std::size_t i = 0; i < columns; ++i) {
        for (std::size_t j = 0; j < rows; ++j)
            turned[i].push_back(clockwise ? matrix[rows - 1 - j].at(i) : matrix[j].at(columns - 1 - i));
    }
    return turned;
}

template <class T>
Matrix<T> RotateMatrixClockwise(const Matrix<T>& oldMatrix) {
    return RotateMatrix(oldMatrix, true);
}

template <class T>
Matrix<T> RotateMatrixCounterClockwise(const Matrix<T>& oldMatrix) {
    return RotateMatrix(oldMatrix, false);
}

/// 0 leaves it, 1 is a half turn, 2 a quarter counter-clockwise and 3 a quarter clockwise; anything else gives none.
std::optional<Matrix<int>> GetRotatedMatrix(int rotate, const Matrix<int>& matrix);

}  // namespace Utilities
}  // namespace PemaroLibs
