! The number texts of the summary tests (tests/analysis/head_summary_test.cpp and
! lrfd_tables_test.cpp), written by gfortran: each value written into its field and stripped of
! its leading and trailing blanks, as the summary and the governing-case lines print them, and the
! resistance factors as F7.2 and three blanks.
! gfortran summary_reference.f90 -o summary_reference && ./summary_reference
program summary_reference
  implicit none
  character(len=15) :: f15
  character(len=10) :: f10
  character(len=7) :: f7
  ! extremes of the summary
  write(f15,'(F15.10)') 0.25d0;            print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f15,'(F15.10)') -0.002d0;          print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f15,'(F15.6)') 180d0*(-0.002d0)/3.141592654d0; print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f15,'(F15.10)') 0d0;               print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f15,'(F15.6)') 0d0;                print '(3A)', '[', trim(adjustl(f15)), ']'
  ! 12345 and -1000 do not fit F15.10: they take F15.9, the formatter's next form that fits
  write(f15,'(F15.9)') 12345d0;            print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f15,'(F15.9)') -1000d0;            print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f15,'(F15.10)') 9999.5d0;          print '(3A)', '[', trim(adjustl(f15)), ']'
  ! governing block
  write(f15,'(F15.2)') 24d0/12d0;          print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f15,'(F15.0)') -123456.7d0;        print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f15,'(F15.0)') 900000d0;           print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f10,'(F10.4)') 123456.7d0/900000d0; print '(3A)', '[', trim(adjustl(f10)), ']'
  write(f15,'(F15.2)') 0.48d0;             print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f15,'(F15.2)') -1500.0d0;          print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f15,'(F15.2)') 3750.0d0;           print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f10,'(F10.4)') 0.4d0;              print '(3A)', '[', trim(adjustl(f10)), ']'
  ! the tapered section's blocks and the blocks without node search
  write(f15,'(F15.0)') -400000d0;          print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f15,'(F15.0)') 0.9d0*800000d0;     print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f10,'(F10.4)') 400000d0/(0.9d0*800000d0); print '(3A)', '[', trim(adjustl(f10)), ']'
  write(f15,'(F15.2)') 0d0;                print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f15,'(F15.2)') -60d0;              print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f15,'(F15.2)') 0.75d0*200d0;       print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f10,'(F10.4)') 60d0/150d0;         print '(3A)', '[', trim(adjustl(f10)), ']'
  write(f15,'(F15.2)') 2500d0;             print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f15,'(F15.2)') 0.75d0*5000d0;      print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f10,'(F10.4)') 2500d0/(0.75d0*5000d0); print '(3A)', '[', trim(adjustl(f10)), ']'
  write(f15,'(F15.2)') 156d0;              print '(3A)', '[', trim(adjustl(f15)), ']'
  write(f10,'(F10.4)') 156d0/150d0;        print '(3A)', '[', trim(adjustl(f10)), ']'
  ! resistance factors as F7.2 and three blanks
  write(f7,'(F7.2)') 0.9d0;                print '(3A)', '[', f7, '   ]'
  write(f7,'(F7.2)') 0.75d0;               print '(3A)', '[', f7, '   ]'
end program
! Output:
! [0.2500000000]
! [-0.0020000000]
! [-0.114592]
! [0.0000000000]
! [0.000000]
! [12345.000000000]
! [-1000.000000000]
! [9999.5000000000]
! [2.00]
! [-123457.]
! [900000.]
! [0.1372]
! [0.48]
! [-1500.00]
! [3750.00]
! [0.4000]
! [-400000.]
! [720000.]
! [0.5556]
! [0.00]
! [-60.00]
! [150.00]
! [0.4000]
! [2500.00]
! [3750.00]
! [0.6667]
! [156.00]
! [1.0400]
! [   0.90   ]
! [   0.75   ]
