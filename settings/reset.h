#pragma once
// Returning the workstation's data to the state of purchase: after two
// questions, the program's own files of the data folder go and the starter
// data comes in their place. Only a folder that holds the book file, and is
// neither the file system's root nor the home folder, is emptied, and only
// after the starter book file is known to be there.
#include <QString>
#include <QStringList>

// The data folder's files the program owns and the reset removes (besides
// everything in its picture folder ZUG).
QStringList 購入時削除対象();

// True when the starter data is in place (the caller then ends the program);
// false when a question was answered No or a check refused (nothing deleted),
// or when the book file could not be removed.
bool 購入時の状態に戻す();
