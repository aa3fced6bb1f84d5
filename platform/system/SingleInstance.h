#pragma once

#include <memory>
#include <string>

// Keeps a second copy of the program from running beside the first. The first copy to claim a
// key listens on a local socket that only the same user can reach; a later copy that claims the
// same key asks the first to bring its uppermost window forward and is told to give way. A
// socket left behind by a copy that was killed is taken over.
class SingleInstance {
public:
    SingleInstance();
    // Gives the key up.
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this program now holds the key (also when no socket can be made at all, so that
    // the program still runs); false when another running copy holds it and was asked to come
    // forward. The key is a Shift-JIS text.
    bool Claim(const std::string& sjisKey);
    bool IsHolder() const;
    // How many requests to come forward the holder has answered.
    int RequestsAnswered() const;

    // The socket file of a key (Shift-JIS path), for tests that watch another process.
    static std::string SocketPath(const std::string& sjisKey);
    // Brings the program's uppermost window forward: restored when it is minimised, at its
    // place and size, raised and activated; never pinned above the other programs.
    static void BringUppermostWindowForward();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
