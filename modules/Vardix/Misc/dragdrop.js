.pragma library

// Where a dragged list item lands: over the upper half of item target (the middle
// included) it takes that item's place, over the lower half the place after it; taking
// the dragged item out first shifts the places below it up by one. -1 when the item
// stays where it is (a click drops it onto its own middle) or the place lies outside the
// list of count items.
function dropIndex(draggedIndex, targetIndex, lowerHalf, count) {
    let index = lowerHalf ? targetIndex + 1 : targetIndex
    if (draggedIndex < targetIndex)
        --index
    return index >= 0 && index < count && index !== draggedIndex ? index : -1
}

function isLowerHalf(y, height) {
    return y > height / 2
}
