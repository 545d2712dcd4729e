#pragma once
// Writes the results file in one piece: the bytes go to a temporary file beside it, which then
// replaces it, so the editor never reads half a file and a failed check leaves no half-written
// one. Unlike the platform's atomic write it does not force the bytes to disk: the editor reads the
// file at once and deletes it, and waiting for the disk would cost more than the check itself.
#include <string>
#include <string_view>

namespace validator {

class ResultsWriter {
public:
    ResultsWriter() = default;
    ~ResultsWriter();
    ResultsWriter(const ResultsWriter&) = delete;
    ResultsWriter& operator=(const ResultsWriter&) = delete;

    // Creates the temporary file; false when the folder cannot take it or a folder stands at path.
    bool open(const std::string& path);  // the path in the file system's bytes
    // Writes everything and puts the file in place; false on any failure (the old file, if any,
    // is then left as it was).
    bool commit(std::string_view bytes);

private:
    void discard();
    bool putInPlace();

    std::string path_;
    std::string temporary_;
    int fd_ = -1;
};

}  // namespace validator
