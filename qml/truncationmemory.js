.pragma library

// The cuts told so far in this window, by the list they cut: a view made again tells
// nothing more, and a list seen whole again is forgotten, so that a later cut is told anew.
const told = new Map()

// Whether `cut` of `source` is news; it is remembered from now on.
function isNews(source, cut) {
    if (told.get(source) === cut)
        return false
    told.set(source, cut)
    return true
}

function forget(source) {
    told.delete(source)
}
