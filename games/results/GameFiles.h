#pragma once

#include <string>

// Where a collection's game files lie: the folder "game" beside the collection file, holding
// "<collection title>_<file key>.kg5" with its "_Rec.txt" and "_Lsit.txt" logs, and
// "<collection title>_Fuseikai.txt".
class GameFiles {
public:
    static constexpr const char* kFolderName = "game";
    static constexpr const char* kRankingExtension = ".kg5";
    static constexpr const char* kResultLog = "_Rec.txt";
    static constexpr const char* kProblemLog = "_Lsit.txt";
    static constexpr const char* kWrongAnswers = "_Fuseikai.txt";

    // The collection's folder + "game/"; empty for a collection without a folder.
    static std::string Folder(const std::string& collectionPath);
    // Makes the folder when it is missing; false when it is not there afterwards.
    static bool MakeFolder(const std::string& collectionPath);
    // Empty for a collection without a folder and for a file key that could leave the folder.
    static std::string RankingPath(const std::string& collectionPath, const std::string& fileKey);
    static std::string WrongAnswerPath(const std::string& collectionPath);
    // The ranking path without its extension, followed by the suffix.
    static std::string LogPath(const std::string& rankingPath, const char* suffix);
    // Adds the line and a line end to the text file (made when missing). The file is written
    // whole as a new version that replaces the old one only when complete; false (the old file
    // unchanged) when it cannot be read or written, with the system's error number of the write
    // that failed in `error` when given (0 when the file could not be read).
    static bool AppendLine(const std::string& path, const std::string& line, int* error = nullptr);
};
