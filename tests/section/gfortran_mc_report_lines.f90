! Writes the lines the moment-curvature report tests expect, with the edit descriptors the report
! uses for the same values: the table header and a row of an SI cased shaft (cell width 13, gap
! 1), of a narrow US report (width 16, gap 3), the factored capacity rows, and the equivalent
! elastoplastic block in US and SI units. Each number cell of the engine is one blank and the
! field that its magnitude chooses (F12.8, F12.7, F12.0, E12.5 in width 13; F15.10, F15.0 in 16).
! gfortran gfortran_mc_report_lines.f90 && ./a.out
program mc_report_lines
  implicit none
  double precision :: pc, p(3), mn(3), mu, pu, eiu, eicr, icr
  double precision, parameter :: f(3) = (/0.65d0, 0.75d0, 0.90d0/), cap(2) = (/0.52d0, 0.6375d0/)
  character :: mark
  integer :: j, k
  ! header of shape 6, SI: codes 1..8, 10, then the run message
  write (*, '(A,F10.3,1X,A8)') 'Axial Thrust Force = ', 100.0d0, 'kN      '
  write (*, '(9(2X,A10,2X),A3)') '  Bending ', '  Bending ', '  Bending ', ' Depth to ', ' Max Comp ', &
       ' Max Tens ', ' Max Conc ', ' Max Steel', 'Max Casing', 'Run'
  write (*, '(9(2X,A10,2X),A3)') ' Curvature', '  Moment  ', ' Stiffness', '  N Axis  ', '  Strain  ', &
       '  Strain  ', '  Stress  ', '  Stress  ', '  Stress  ', 'Msg'
  write (*, '(9(2X,A10,2X),A3)') '   rad/m  ', '   kN-m   ', '   kN-m2  ', '    m     ', '   m/m    ', &
       '    m/m   ', '    kPa   ', '    kPa   ', '    kPa   ', '   '
  write (*, '(9(A13,1X),A3)') ('-------------', k = 1, 9), '---'
  write (*, '(1X,F12.8,2X,F12.7,2X,F12.0,2X,F12.7,2X,F12.7,2X,F12.7,2X,F12.0,2X,F12.0,2X,E12.5,1X,A3)') &
       0.0000492d0, 472.2573053d0, 9598234.5d0, 0.4572d0, 0.00012d0, -0.0025d0, 25000.5d0, -413685.4d0, &
       1.23456d11, 'C Y'
  ! narrow report, US: codes 1, 2, 3, 4 and the run message
  write (*, '(4(3X,A10,3X,3X),A3)') '  Bending ', '  Bending ', '  Bending ', ' Depth to ', 'Run'
  write (*, '(4(3X,A10,3X,3X),A3)') ' Curvature', '  Moment  ', ' Stiffness', '  N Axis  ', 'Msg'
  write (*, '(4(3X,A10,3X,3X),A3)') '  rad/in. ', '  in-kip  ', '  kip-in2 ', '    in    ', '   '
  write (*, '(4(A16,3X),A3)') ('----------------', k = 1, 4), '---'
  write (*, '(1X,F15.10,4X,F15.10,4X,F15.0,4X,F15.10,3X,A3)') 0.00000125d0, 472.2573053d0, 377805844.0d0, &
       5.443897d0, 'C  '
  ! factored rows: Pc = 1000; each curve (100, 1000, 2000) in-kips with EI (6e5, 5e5, 4e5)
  pc = 1000.0d0
  p = (/800.0d0, 850.0d0, 900.0d0/)
  mn = (/500.0d0, 600.0d0, 700.0d0/)
  do k = 1, 3
    do j = 1, 3
      mu = f(k) * mn(j)
      pu = f(k) * p(j)
      mark = ' '
      if (k < 3) then
        if (pu > cap(k) * pc) then
          pu = cap(k) * pc
          mark = '*'
        end if
      end if
      eiu = 6.0d5 + (mu - 100.0d0) * (5.0d5 - 6.0d5) / (1000.0d0 - 100.0d0)
      if (k < 3) then
        write (*, '(I4,T11,F5.2,7X,1X,F11.6,2X,1X,F11.6,2X,1X,F11.6,A1,1X,1X,F11.6,2X,1X,F11.0)') &
             j, f(k), p(j), mn(j), pu, mark, mu, eiu
      else
        write (*, '(I4,T11,F5.2,7X,1X,F11.6,2X,1X,F11.6,2X,1X,F11.6,2X,1X,F11.6,2X,1X,F11.0)') &
             j, f(k), p(j), mn(j), 0.90d0 * p(j), mu, eiu
      end if
    end do
  end do
  ! elastoplastic block of a curve (1e-5, 2.5e-5, 2e-4) rad/in, (3600, 9000, 9000) in-kips that
  ! yields at its next-to-last point: Mp = My; Ec = 3605 ksi
  eicr = 9000.0d0 / 2.5d-5
  write (*, '(1X,F12.5,2X,F12.5,2X,F12.0,1X)') 0.0d0, 0.0d0, eicr
  write (*, '(1X,F12.8,2X,F12.0,2X,F12.0,1X)') 2.5d-5, 9000.0d0, eicr
  write (*, '(1X,F12.8,2X,F12.0,2X,F12.0,1X)') 9000.0d0 / eicr, 9000.0d0, eicr
  write (*, '(1X,F12.7,2X,F12.0,2X,F12.0,1X)') 2.0d-4, 9000.0d0, 9000.0d0 / 2.0d-4
  icr = eicr / 3605.0d0
  write (*, '(5X,A,4X,1X,F8.3,A)') 'Mp     = ', 9000.0d0 / 12.0d0, ' kip-ft'
  write (*, '(5X,A,1X,F12.7,A)') 'Icr    = ', icr / 20736.0d0, ' ft^4  '
  write (*, '(5X,A,1X,F12.8,A)') 'Phi yi = ', 9000.0d0 / eicr, ' rad/in '
  write (*, '(5X,A,1X,F12.7,A)') 'Phi p  = ', 2.0d-4 - 9000.0d0 / eicr, ' rad/in '
  ! the same in SI units (kN-m, m^4, rad/m), Ec = 3605 kPa
  write (*, '(5X,A,1X,F12.0,A)') 'Mp     = ', 9000.0d0, ' kN-m  '
  write (*, '(5X,A,1X,F12.0,A)') 'Icr    = ', icr, ' m^4   '
  write (*, '(5X,A,1X,F12.8,A)') 'Phi yi = ', 9000.0d0 / eicr, ' rad/m ,'
end program mc_report_lines
