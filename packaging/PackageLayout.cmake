# Run by CPack after the install into the staging folder, before the package
# is made. The install put everything under CPACK_SUITE_PACKAGE_FOLDER: share/
# moves to /usr/share, each program gets a command in /usr/bin, manual pages
# are compressed, and the package's own documents are added.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(folder "${root}${CPACK_SUITE_PACKAGE_FOLDER}")
if(NOT IS_DIRECTORY "${folder}")
  message(FATAL_ERROR "The staged install is not where it was expected: ${folder}")
endif()

# share/ beside the programs becomes /usr/share.
if(IS_DIRECTORY "${folder}/share")
  file(MAKE_DIRECTORY "${root}/usr")
  file(RENAME "${folder}/share" "${root}/usr/share")
endif()

# A command per program: relative links, so the package can be unpacked
# anywhere. The programs resolve the link and find their data beside the
# real file.
file(MAKE_DIRECTORY "${root}/usr/bin")
file(RELATIVE_PATH up "${root}/usr/bin" "${folder}")
foreach(entry Toolden:Toolden Snipsy:ruzidar/Snipsy Resizo:Resizo/Resizo Webloom:Webloom/Webloom
              Vigilcam:Vigilcam/Vigilcam Camvigil:Camvigil/Camvigil)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 command)
  list(GET parts 1 program)
  if(NOT EXISTS "${folder}/${program}")
    message(FATAL_ERROR "${program} is missing from the staged install")
  endif()
  file(CREATE_LINK "${up}/${program}" "${root}/usr/bin/${command}" SYMBOLIC)
endforeach()

# Manual pages are installed compressed; Camvigil shares Vigilcam's page.
file(GLOB_RECURSE pages "${root}/usr/share/man/*.1")
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -9n "${page}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip failed on ${page}")
  endif()
endforeach()
file(GLOB_RECURSE vigilcam_pages "${root}/usr/share/man/*/Vigilcam.1.gz")
foreach(page IN LISTS vigilcam_pages)
  get_filename_component(dir "${page}" DIRECTORY)
  file(CREATE_LINK "Vigilcam.1.gz" "${dir}/Camvigil.1.gz" SYMBOLIC)
endforeach()

# The package's copyright and change log.
set(doc "${root}/usr/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")
file(COPY_FILE "${CPACK_SUITE_SOURCE_DIR}/packaging/copyright" "${doc}/copyright")
string(TIMESTAMP changed "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE "${doc}/changelog"
"${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium

  * Release ${CPACK_PACKAGE_VERSION}.

 -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${changed}
")
execute_process(COMMAND gzip -9n "${doc}/changelog")
