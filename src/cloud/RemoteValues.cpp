/*
 * Turns a JSON object, given directly or parsed from a file, into one whose members are all
 * strings.
 */
#include "cloud/RemoteValues.h"

#include <fstream>

#include "cloud/Protocol.h"

namespace Cloud {

Json AsRemoteValues(Json values) {
    if (!values.is_object()) throw std::runtime_error("The remote values are not a JSON object.");
    for (Json& value : values) {
        // The number 5 becomes the text "5", while a string stays free of added quotes.
        if (!value.is_string()) value = JsonRead::Dump(value);
    }
    return values;
}

Json ReadRemoteValues(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("Cannot read the remote values in " + file.string());
    return AsRemoteValues(Json::parse(stream));
}

}  // namespace Cloud
