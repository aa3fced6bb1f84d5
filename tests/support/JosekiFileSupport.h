#pragma once

#include <string>

#include <gtest/gtest.h>

#include "foundation/files/kinds/Kd6File.h"
#include "model/rules/Position.h"

// Small joseki files for the tests of the imports that read them (header only: it needs the
// model, which the plain test support does not link).
namespace testsupport {

// A joseki container of two positions: the start, with its comment, whose candidate at (3, 3)
// leads to the answer (position 2), and with `extraLink` a second candidate at (5, 5) leading to
// that position number. The index has room for every record, so the answer's line is the last
// line of the file. Returns the path.
inline std::string WriteTwoPositionJoseki(const std::string& path, const std::string& comment,
                                          const Position& answer, int extraLink = 0)
{
    Kd6File file(path);
    EXPECT_TRUE(file.Create(42, false));
    EXPECT_TRUE(file.Open());
    Position start;
    CellAnnotation& candidate = start.points.CellAtXY(3, 3).annotation;
    candidate.type = 1;
    candidate.link.target = 2;
    if (extraLink != 0) {
        CellAnnotation& other = start.points.CellAtXY(5, 5).annotation;
        other.type = 1;
        other.link.target = extraLink;
    }
    start.note.comment = comment;
    file.Write(41, start.Save(false));
    file.Write(42, answer.Save(false));
    EXPECT_TRUE(file.Close());
    return path;
}

}  // namespace testsupport
