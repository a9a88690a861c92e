#pragma once
// The collection missions' marks that follow from what the player holds.

namespace ravenmark {

// Every character in the roster has been obtained, whether a grant marked it or not: the
// starting characters of a first run are made before anything stores their marks, and data
// stored by earlier builds may lack them. Marks each one's character mission as obtained and
// saves the player info when that changed anything. Returns how many marks were set.
int MarkRosterCharactersObtained();

}  // namespace ravenmark
