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
    // Makes the folder when it is missing (the administrator making it in a user's folder gives
    // it to that user: NewFileOwner); false when it is not there afterwards, with the system's
    // error number of the failed call in `error` when given.
    static bool MakeFolder(const std::string& collectionPath, int* error = nullptr);
    // The same for the folder of a game file ("<collection folder>/game/...").
    static bool MakeFolderOf(const std::string& gameFilePath, int* error = nullptr);
    // The message that the folder could not be made, and why (WriteFailure's words), with the
    // folder on a line of its own: no result of the game is kept.
    static std::string FolderNotMadeText(const std::string& gameFilePath, int error);
    // Empty for a collection without a folder and for a file key that could leave the folder.
    static std::string RankingPath(const std::string& collectionPath, const std::string& fileKey);
    static std::string WrongAnswerPath(const std::string& collectionPath);
    // The ranking path without its extension, followed by the suffix.
    static std::string LogPath(const std::string& rankingPath, const char* suffix);
    // Adds the line and a line end to the text file (made when missing). The file is read and
    // written under its folder's lock (FolderLock), so that a line another game adds at the
    // same moment is kept, and written whole as a new version that replaces the old one only
    // when complete; false (the old file unchanged) when it cannot be read or written, with
    // why in `reason` when given: the folder lock's words, WriteFailure's for the write that
    // failed, or that the file could not be read.
    static bool AppendLine(const std::string& path, const std::string& line,
                           std::string* reason = nullptr);
    // Why a game file that is there could not be read, in one sentence: no permission to read
    // it, what WriteFailure sees in its way (its folder gone, …), else that it could not be read.
    static std::string WhyNotRead(const std::string& path);
};
