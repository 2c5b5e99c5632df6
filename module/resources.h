/* The five resource kinds, the lookup of handles and the registration of new wands. */
#ifndef QUILLET_MODULE_RESOURCES_H
#define QUILLET_MODULE_RESOURCES_H

#include "php_quillet.h"

#include <type_traits>

namespace quillet {

/* Process-wide state: written by the start-up hook only, read-only afterwards (and local to the module). */
#define QL_LOCAL __attribute__((visibility("hidden")))
extern QL_LOCAL int le_DrawingWand;
extern QL_LOCAL int le_MagickWand;
extern QL_LOCAL int le_PixelIterator;
extern QL_LOCAL int le_PixelWand;
extern QL_LOCAL int le_PixelIteratorPixelWand;
extern QL_LOCAL double module_quantum_range;

void register_resource_kinds(int module_number);

/* What a handle argument turned out to be. */
enum class Lookup { found, other_kind, not_a_resource, stale };

/*
 * The wand whose exception the module knows to be clear: the main wand of the last table call that
 * cannot raise, or whose exception was asked after the call and found clear. Its next validated fetch
 * (take_wand) may leave out the query of the exception that every call makes first. Only that fetch
 * keeps the knowledge; any other fetch, a wand registered or freed, or a look at a handle after script
 * code ran (is_open) forgets it, as does every call once it has cleared its wand's exception.
 */
inline void forget_clear_wand()
{
	QUILLET_G(clear_wand) = nullptr;
}

template <class W>
inline void note_clear_wand(W *wand)
{
	QUILLET_G(clear_wand) = wand;
}

/* Looks the handle up without a word; the caller decides when to report. */
inline Lookup look_up_wand_resource(zval *arg, int kind, void **out)
{
	if (Z_TYPE_P(arg) != IS_RESOURCE) {
		return Lookup::not_a_resource;
	}
	zend_resource *res = Z_RES_P(arg);
	if (res->type == kind && res->ptr != nullptr) [[likely]] {
		*out = res->ptr;
		return Lookup::found;
	}
	/* a closed entry has kind -1; an entry whose wand is gone holds no pointer */
	return res->type == -1 || res->ptr == nullptr ? Lookup::stale : Lookup::other_kind;
}

/* The messages of a failed lookup; another kind is silent, so a caller may try a second one. */
class Deferred;
void describe_lookup_failure(Deferred &errors, Lookup outcome, zval *arg);
void report_lookup_failure(Lookup outcome, zval *arg);

inline bool fetch_wand_resource(zval *arg, int kind, void **out)
{
	Lookup outcome = look_up_wand_resource(arg, kind, out);
	if (outcome == Lookup::found) [[likely]] {
		return true;
	}
	/* another kind is silent: an iterator row's PixelWand comes here on every call */
	if (outcome != Lookup::other_kind) {
		report_lookup_failure(outcome, arg);
	}
	return false;
}

/* Registers a new wand under a kind (nothing when ok is false); the target, if any, becomes the resource. */
zend_resource *register_wand_resource(bool ok, void *wand, zval *target, int kind);

/*
 * Whether a handle a call fetched is still open. A script's callback run in the middle of a call (an
 * error handler run by a warning, a __toString, an output handler) may destroy the wand the call is
 * using. The call's own argument keeps the resource's entry alive until the call returns, so the entry
 * can always be asked; once closed, the wand is gone and must not be touched again.
 */
inline bool is_open(zval *arg)
{
	forget_clear_wand();
	zend_resource *res = Z_RES_P(arg);
	return res->type >= 0 && res->ptr != nullptr;
}

/* Deletes a resource at once: its destructor runs and every other holder sees a closed resource. */
inline void destroy_wand_resource(zval *arg)
{
	zend_list_close(Z_RES_P(arg));
}

/* What the module needs to know of each wand type. */
template <class W> struct WandKind;

/* Most resources hold their wand itself. */
template <class W> struct HeldDirectly {
	static void *entry(W *wand) { return wand; }
	static W *held(void *entry) { return static_cast<W *>(entry); }
};

template <> struct WandKind<MagickWand> : HeldDirectly<MagickWand> {
	static int kind() { return le_MagickWand; }
	static constexpr const char *required = "function requires a MagickWand resource";
	static constexpr const char *required_first = "function requires a MagickWand resource as its first argument";
	static bool is(MagickWand *wand) { return IsMagickWand(wand) == MagickTrue; }
	static ExceptionType severity(MagickWand *wand) { return MagickGetExceptionType(wand); }
	static char *describe(MagickWand *wand, ExceptionType *severity) { return MagickGetException(wand, severity); }
	static void clear(MagickWand *wand) { MagickClearException(wand); }
	static void destroy(MagickWand *wand) { DestroyMagickWand(wand); }
};

template <> struct WandKind<DrawingWand> : HeldDirectly<DrawingWand> {
	static int kind() { return le_DrawingWand; }
	static constexpr const char *required = "function requires a DrawingWand resource";
	static constexpr const char *required_first = "function requires a DrawingWand resource as its first argument";
	static bool is(DrawingWand *wand) { return IsDrawingWand(wand) == MagickTrue; }
	static ExceptionType severity(DrawingWand *wand) { return DrawGetExceptionType(wand); }
	static char *describe(DrawingWand *wand, ExceptionType *severity) { return DrawGetException(wand, severity); }
	static void clear(DrawingWand *wand) { DrawClearException(wand); }
	static void destroy(DrawingWand *wand) { DestroyDrawingWand(wand); }
};

template <> struct WandKind<PixelWand> : HeldDirectly<PixelWand> {
	static int kind() { return le_PixelWand; }
	static constexpr const char *required = "function requires a PixelWand resource";
	static bool is(PixelWand *wand) { return IsPixelWand(wand) == MagickTrue; }
	static ExceptionType severity(PixelWand *wand) { return PixelGetExceptionType(wand); }
	static char *describe(PixelWand *wand, ExceptionType *severity) { return PixelGetException(wand, severity); }
	static void clear(PixelWand *wand) { PixelClearException(wand); }
	static void destroy(PixelWand *wand) { DestroyPixelWand(wand); }
};

/*
 * A PixelIterator resource holds the iterator with the row PixelWand resources it handed out last.
 * The library fills the same PixelWands for every row and frees them when the iterator is cleared
 * or destroyed, so the record closes their resources before it hands out the next row, before it
 * clears the iterator and when it is destroyed (by the script, by the release of its last reference
 * or at the end of the request). An open row resource thus always names a live PixelWand holding
 * the row it was handed out with; a closed one is refused as stale by every function.
 *
 * The image an iterator walks cannot be freed under it: the library's view of the image holds a
 * reference of its own, so after the MagickWand is destroyed, cleared or given another image, the
 * iterator goes on reading and syncing the image it was made for.
 */
struct IteratorRecord {
	PixelIterator *iterator;
	zend_resource **rows;  /* the current row's resources, each holding a reference of the record's */
	size_t row_count;
	size_t row_capacity;
	PixelWand **checked;   /* the library's row array whose wands passed their signature check */
};

template <> struct WandKind<PixelIterator> {
	static int kind() { return le_PixelIterator; }
	static void *entry(PixelIterator *iterator);
	static PixelIterator *held(void *entry) { return static_cast<IteratorRecord *>(entry)->iterator; }
	static constexpr const char *required = "function requires a PixelIterator resource";
	static bool is(PixelIterator *iterator) { return IsPixelIterator(iterator) == MagickTrue; }
	static ExceptionType severity(PixelIterator *iterator) { return PixelGetIteratorExceptionType(iterator); }
	static char *describe(PixelIterator *iterator, ExceptionType *severity) { return PixelGetIteratorException(iterator, severity); }
	static void clear(PixelIterator *iterator) { PixelClearIteratorException(iterator); }
	static void destroy(PixelIterator *iterator) { DestroyPixelIterator(iterator); }
};

/* The wand an open handle holds now (a clear may have replaced it), or null once it is closed. */
template <class W>
inline W *open_wand(zval *arg)
{
	return is_open(arg) ? WandKind<W>::held(Z_RES_P(arg)->ptr) : nullptr;
}

/* Which PixelWands a handle may name: any, or only those the script owns (not iterator rows). */
enum class Rows { accepted, refused };

/*
 * The validated fetch: the handle names a live resource of W's kind. A PixelWand is looked for among
 * the script's own, then among iterator rows. Reports what fetch_wand_resource reports; the caller
 * adds its own resource message.
 *
 * The library's signature check (IsMagickWand and its companions) is made once, when a wand is
 * registered (register_wand_resource), not on every call: the module frees a registered wand only
 * by closing its resource (its kind's destructor, run by zend_list_close or at the end of the
 * request), and an iterator closes the resources of its row PixelWands before it frees or reuses
 * them. So an open entry of one of the module's kinds always holds a live wand that passed the
 * check, and a closed one is refused by the lookup itself.
 */
template <class W, Rows rows = Rows::accepted>
inline W *find_wand(zval *arg)
{
	void *pointer = nullptr;
	bool found = fetch_wand_resource(arg, WandKind<W>::kind(), &pointer);
	if constexpr (std::is_same_v<W, PixelWand> && rows == Rows::accepted) {
		if (!found) [[unlikely]] {
			found = fetch_wand_resource(arg, le_PixelIteratorPixelWand, &pointer);
		}
	}
	return found ? WandKind<W>::held(pointer) : nullptr;
}

/* The validated fetch for a use that does not clear the wand's exception first (see forget_clear_wand). */
template <class W, Rows rows = Rows::accepted>
inline W *fetch_wand(zval *arg)
{
	forget_clear_wand();
	return find_wand<W, rows>(arg);
}

/* The record of a PixelIterator handle that passed its validated fetch. */
inline IteratorRecord &iterator_record(zval *handle)
{
	return *static_cast<IteratorRecord *>(Z_RES_P(handle)->ptr);
}

/* Closes the row resources the iterator handed out: their wands are about to be reused or freed. */
void close_iterator_rows(IteratorRecord &record);

/*
 * The row the library returned, as a list of new row resources (the previous row's closed first),
 * in the target; stops at a null wand or one that fails its check. Returns how many it registered.
 */
size_t hand_out_iterator_row(IteratorRecord &record, PixelWand **wands, size_t count, zval *target);

/* Clears the iterator: the library frees the row wands and makes new ones. */
void clear_iterator(IteratorRecord &record);

/*
 * Clears the wand's pending exception; asking first is cheaper than clearing, which takes locks, and
 * a wand known to be clear is not asked. The call that follows may raise, so the knowledge goes.
 */
template <class W>
inline void clear_pending_exception(W *wand)
{
	bool known = QUILLET_G(clear_wand) == wand;
	forget_clear_wand();
	if (!known && WandKind<W>::severity(wand) != UndefinedException) [[unlikely]] {
		WandKind<W>::clear(wand);
	}
}

template <class W>
inline bool has_pending_exception(W *wand)
{
	return WandKind<W>::severity(wand) != UndefinedException;
}

}

#endif
