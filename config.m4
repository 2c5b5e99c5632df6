dnl quillet: procedural access to ImageMagick's MagickWand API.
PHP_ARG_WITH([quillet],
  [for quillet support],
  [AS_HELP_STRING([--with-quillet], [Include quillet, built against ImageMagick 6.9 or 7.1 MagickWand])],
  [yes])

if test "$PHP_QUILLET" != "no"; then
  dnl ImageMagick 6.9 (MagickWand-6.Q16) or 7.1 (MagickWand): common/library.h holds what differs.
  PKG_CHECK_MODULES([MAGICKWAND], [MagickWand-6.Q16 >= 6.9 MagickWand-6.Q16 < 7], [quillet_magick=6],
    [PKG_CHECK_MODULES([MAGICKWAND], [MagickWand >= 7.1 MagickWand < 8], [quillet_magick=7])])
  AC_DEFINE_UNQUOTED([QUILLET_MAGICK_VERSION], [$quillet_magick], [ImageMagick's major version])
  PHP_EVAL_INCLINE([$MAGICKWAND_CFLAGS])
  PHP_EVAL_LIBLINE([$MAGICKWAND_LIBS], [QUILLET_SHARED_LIBADD])
  dnl The colour management library the library applies ICC profiles with, asked first whether it can open one.
  PKG_CHECK_MODULES([LCMS2], [lcms2])
  PHP_EVAL_INCLINE([$LCMS2_CFLAGS])
  PHP_EVAL_LIBLINE([$LCMS2_LIBS], [QUILLET_SHARED_LIBADD])
  dnl The library's OpenMP worker threads outlive every call and no public call of the library ends
  dnl them; if the host unloads the module at shutdown, the libraries it pulled in go with it and the
  dnl sleeping workers wake up in unmapped code. So the module stays mapped until the process ends,
  dnl as it would were it built into the host.
  QUILLET_SHARED_LIBADD="$QUILLET_SHARED_LIBADD -Wl,-z,nodelete"
  PHP_SUBST([QUILLET_SHARED_LIBADD])

  PHP_REQUIRE_CXX()
  PHP_CXX_COMPILE_STDCXX([20], [mandatory], [QUILLET_STDCXX])

  dnl Every source file of the subsystem folders is part of the module.
  quillet_dirs="module common wand image properties draw pixel"
  quillet_sources=""
  for dir in $quillet_dirs; do
    for file in `cd "$srcdir" && ls $dir/*.cpp 2>/dev/null`; do
      quillet_sources="$quillet_sources $file"
    done
  done

  PHP_NEW_EXTENSION([quillet], [$quillet_sources], [$ext_shared], [],
    [$QUILLET_STDCXX $MAGICKWAND_CFLAGS -I@ext_srcdir@ -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers -fvisibility=hidden -fno-plt -DZEND_ENABLE_STATIC_TSRMLS_CACHE=1],
    [cxx])
  for dir in $quillet_dirs; do
    PHP_ADD_BUILD_DIR([$ext_builddir/$dir])
  done
  PHP_ADD_MAKEFILE_FRAGMENT
fi
