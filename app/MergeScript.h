// The merge mode's developer verbs of the play scripts: a merge record state to start from and the merge
// balances for the transcript.
#pragma once

namespace host {

void AddMergeVerbs();

}  // namespace host
